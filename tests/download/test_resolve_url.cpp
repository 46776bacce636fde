// Web addresses made absolute against the address of the document holding the control.
#include <gtest/gtest.h>

#include "platform/net/Download.h"

TEST(ResolveUrl, AgainstTheDocumentAddress)
{
    const std::string page = "http://srv.test/dir/page.htm";
    struct Case {
        const char* address;
        std::string document;
        const char* resolved;
    };
    const Case cases[] = {
        // Relative to the document's folder, or to its server with a leading "/".
        {"data.txt", page, "http://srv.test/dir/data.txt"},
        {"sub/data.txt", page, "http://srv.test/dir/sub/data.txt"},
        {"/files/data.txt", page, "http://srv.test/files/data.txt"},
        {" \tdata.txt \r\n", page, "http://srv.test/dir/data.txt"},
        {"data.txt", "http://srv.test/dir/", "http://srv.test/dir/data.txt"},
        // Absolute in any letter case, http or https; trimmed.
        {"http://other.test/a.txt", page, "http://other.test/a.txt"},
        {"HTTP://Other.test/a.txt", page, "HTTP://Other.test/a.txt"},
        {"  HtTpS://other.test/a.txt ", page, "HtTpS://other.test/a.txt"},
        // Other schemes are not absolute: they stay on the document's server.
        {"ftp://other.test/x.txt", page, "http://srv.test/dir/ftp://other.test/x.txt"},
        {"//other.test/x.txt", page, "http://srv.test//other.test/x.txt"},
        // No document: the address as given (the downloader adds "http://" when it has no "//").
        {"data.txt", "", "data.txt"},
        {"srv2.test/data.txt", "", "srv2.test/data.txt"},
        {"", "", ""},
        // No address: the document itself.
        {"", page, "http://srv.test/dir/page.htm"},
        {"   ", page, "http://srv.test/dir/page.htm"},
        // A document on https keeps its server for "/" addresses.
        {"/files/x.txt", "https://srv.test/dir/page.htm", "https://srv.test/files/x.txt"},
        {"x.txt", "https://srv.test/dir/page.htm", "https://srv.test/dir/x.txt"},
        {"/x.txt", "HTTPS://srv.test:8443/a/b.htm", "HTTPS://srv.test:8443/x.txt"},
        // The document's query and fragment are not part of its folder.
        {"x.txt", "http://srv.test/dir/page.php?u=a/b", "http://srv.test/dir/x.txt"},
        {"x.txt", "http://srv.test/dir/page.htm#part/2", "http://srv.test/dir/x.txt"},
        {"/x.txt", "http://srv.test/dir/page.php?u=a/b", "http://srv.test/x.txt"},
        // A document at a server's root: its folder is the root; a "/" address resolves to
        // nothing (no path separator after the server name).
        {"data.txt", "http://srv.test", "http://srv.test/data.txt"},
        {"/data.txt", "http://srv.test", ""},
        // Document addresses without a folder give nothing.
        {"x.txt", "page.htm", ""},
        {"x.txt", "/page.htm", ""},
        {"/x.txt", "short", ""},
        // A local document resolves to a file address (which the downloader refuses).
        {"x.txt", "file:///home/u/page.htm", "file:///home/u/x.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveUrlAgainst(c.address, c.document), c.resolved)
            << "\"" << c.address << "\" against \"" << c.document << "\"";
}

TEST(ResolveUrl, TheDownloaderUsesItsDocumentAddress)
{
    CDataDownloader d(nullptr);
    EXPECT_EQ(d.GetDocumentUrl(), "");
    EXPECT_EQ(d.ResolveUrl("data.txt"), "data.txt");
    d.SetDocumentUrl("http://srv.test/dir/page.htm");
    EXPECT_EQ(d.GetDocumentUrl(), "http://srv.test/dir/page.htm");
    EXPECT_EQ(d.ResolveUrl("data.txt"), "http://srv.test/dir/data.txt");
}
