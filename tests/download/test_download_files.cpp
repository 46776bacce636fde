// The download files: new files in a folder of the user's own, never written through a link or
// over a file already there, and removed once read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/net/Download.h"
#include "tests/download/LocalHttpServer.h"
#include "tests/support/TempFiles.h"

using namespace downloadtest;
namespace fs = std::filesystem;

namespace {

// One message as the callback hands it over, text first and caption second, so the tests can check
// both after the call returns.
struct Shown {
    std::string text, caption;
};

// Returns the file's whole contents unchanged, so the tests can compare them byte for byte with
// what was served or planted.
std::string Read(const fs::path& p)
{
    std::stringstream ss;
    ss << std::ifstream(p, std::ios::binary).rdbuf();
    return ss.str();
}

// lstat looks at a link itself rather than at its target, and a missing path gives 0. The mask
// keeps only the permission bits, so a folder whose st_mode is 040700 gives 0700 and can be
// compared directly.
unsigned Mode(const fs::path& p)
{
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777u;
}

// Sets an environment variable for one scope (unset: nullopt).
class EnvScope {
public:
    EnvScope(const char* name, std::optional<std::string> value) : m_name(name)
    {
        // The old value is copied into a string before setenv or unsetenv runs, so the destructor
        // can put it back.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Puts back the value found at construction, or unsets the variable if there was none. Scopes
    // declared one after another are undone in reverse order, so the outer value comes back last.
    ~EnvScope()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

// Plants a link to a file, a link to nowhere and a plain file at the target path. Each download is
// expected to fail with one write-error message and to leave whatever was there untouched.
TEST(DownloadFiles, NothingIsWrittenThroughALinkOrOverAFileAlreadyThere)
{
    TempDir tmp;
    LocalHttpServer server;
    server.Route("/data.txt", Answer(200, "1\n1\n42\n"));
    const fs::path target = tmp.Write("target.txt", "keep me");
    // The three cases share this path; the remove at the start of each pass clears what the
    // previous case planted.
    const fs::path path = tmp.Path() / "plotwellmp.ur~";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a link to a file", [&] { fs::create_symlink(target, path); }},
        {"a link to nowhere", [&] { fs::create_symlink(tmp.Path() / "nowhere.txt", path); }},
        {"a file", [&] { tmp.Write("plotwellmp.ur~", "old"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // fs::remove deletes a link itself and not its target, and it returns false without
        // throwing on the first pass, when nothing is there yet.
        fs::remove(path);
        c.plant();
        // Noted before the download, so the check afterwards shows that a planted link was neither
        // replaced by a file nor removed.
        const bool wasLink = fs::is_symlink(path);
        std::vector<Shown> shown;
        CUrlReader reader([&](const std::string& text, const std::string& caption) {
            shown.push_back({text, caption});
        });
        EXPECT_FALSE(reader.Download(server.Url("/data.txt"), path.string()));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "写文件错误");
        EXPECT_EQ(shown[0].text, "创建文件" + path.string() + "失败");
        EXPECT_EQ(fs::is_symlink(path), wasLink);
        EXPECT_EQ(Read(target), "keep me");
        // A link to nowhere must not be followed, so its missing target must still not exist
        // afterwards.
        EXPECT_FALSE(fs::exists(tmp.Path() / "nowhere.txt"));
    }
    // The last case planted "old", and the failed download must not have written over it.
    EXPECT_EQ(Read(path), "old");
    // Nothing is fetched that could not be kept.
    EXPECT_TRUE(server.Requests().empty());
}

// The downloaded file is expected to be readable and writable by its owner only, mode 0600.
TEST(DownloadFiles, ANewFileIsPrivateToItsUser)
{
    TempDir tmp;
    LocalHttpServer server;
    server.Route("/data.txt", Answer(200, "1\n1\n42\n"));
    const fs::path path = tmp.Path() / "new.ur~";
    CUrlReader reader(nullptr);
    ASSERT_TRUE(reader.Download(server.Url("/data.txt"), path.string()));
    EXPECT_EQ(Read(path), "1\n1\n42\n");
    EXPECT_EQ(Mode(path), 0600u);
}

TEST(DownloadFiles, TheFolderIsMadePrivateAndMustBeAFolderOfTheUsersOwn)
{
    TempDir tmp;
    const fs::path elsewhere = tmp.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        bool usable;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, true},
        {"open to others",
         [](const fs::path& f) { fs::create_directory(f), ::chmod(f.c_str(), 0777); }, true},
        {"a link to a folder",
         [&](const fs::path& f) { fs::create_directory_symlink(elsewhere, f); }, false},
        {"a file", [&](const fs::path& f) { std::ofstream(f) << "x"; }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder, f1 to f4, so no case sees what an earlier one prepared.
        const fs::path folder = tmp.Path() / ("f" + std::to_string(++n));
        c.prepare(folder);
        std::vector<Shown> shown;
        CDataDownloader d([&](const std::string& text, const std::string& caption) {
            shown.push_back({text, caption});
        });
        d.SetFolder(folder.string());
        std::string path;
        EXPECT_EQ(d.GetDownloadPath(path), c.usable);
        // Even an unusable folder is expected to yield a path inside it, since the failure message
        // names that path.
        EXPECT_EQ(fs::path(path).parent_path(), folder);
        // Usable folders, whether new or open to others, are expected to end up as 0700.
        if (c.usable) {
            EXPECT_EQ(Mode(folder), 0700u);
            continue;
        }
        // An unusable folder fails the download before anything is asked for.
        LocalHttpServer server;
        std::string local;
        EXPECT_FALSE(d.DownloadDataFile(server.Url("/data.txt"), local));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "写文件错误");
        // rfind with position 0 is a prefix test. The message must start with the folder and a
        // slash; the file name after it is not known here.
        EXPECT_EQ(shown[0].text.rfind("创建文件" + folder.string() + "/", 0), 0u) << shown[0].text;
        EXPECT_TRUE(server.Requests().empty());
        // For the link case, nothing may be written into the folder the link points to.
        EXPECT_TRUE(fs::is_empty(elsewhere));
    }
}

// Two paths are asked for without any download in between. They must differ, carry the expected
// prefix and the ".ur~" extension, and not exist yet, so naming a path does not create a file.
TEST(DownloadFiles, EveryDownloadGetsANameOfItsOwn)
{
    TempDir tmp;
    CDataDownloader d(nullptr);
    d.SetFolder(tmp.Path().string());
    std::string a, b;
    ASSERT_TRUE(d.GetDownloadPath(a));
    ASSERT_TRUE(d.GetDownloadPath(b));
    EXPECT_NE(a, b);
    for (const std::string& p : {a, b}) {
        const std::string name = fs::path(p).filename().string();
        EXPECT_EQ(name.rfind("plotwellmp-", 0), 0u) << name;
        EXPECT_EQ(fs::path(p).extension(), ".ur~");
        EXPECT_FALSE(fs::exists(p));
    }
}

// The expected order is XDG_RUNTIME_DIR, then XDG_CACHE_HOME, then HOME/.cache, each with
// "plotwell" added. A relative runtime value is skipped even though no cache value is set.
TEST(DownloadFiles, TheDefaultFolderIsTheUsersRuntimeOrCacheFolder)
{
    TempDir tmp;
    const fs::path run = tmp.Path() / "run";
    const fs::path cache = tmp.Path() / "cache";
    const fs::path home = tmp.Path() / "home";
    for (const fs::path& p : {run, cache, home}) fs::create_directory(p);
    struct Case {
        std::optional<std::string> runtime, cacheHome;
        fs::path folder;
    };
    const Case cases[] = {
        {run.string(), cache.string(), run / "plotwell"},
        {std::nullopt, cache.string(), cache / "plotwell"},
        // Relative values do not count.
        {"relative/run", std::nullopt, home / ".cache" / "plotwell"},
        {std::nullopt, std::nullopt, home / ".cache" / "plotwell"},
    };
    // HOME holds for the whole loop. The two per-case scopes set or unset their variables and
    // restore them at the end of each pass.
    EnvScope homeScope("HOME", home.string());
    for (const Case& c : cases) {
        EnvScope runScope("XDG_RUNTIME_DIR", c.runtime);
        EnvScope cacheScope("XDG_CACHE_HOME", c.cacheHome);
        CDataDownloader d(nullptr);
        std::string path;
        EXPECT_TRUE(d.GetDownloadPath(path));
        EXPECT_EQ(fs::path(path).parent_path(), c.folder);
        // Whichever folder is picked, it is expected to be created and made 0700.
        EXPECT_EQ(Mode(c.folder), 0700u);
    }
}

// DiscardFile is expected to delete only a path this downloader produced. A file the test wrote
// itself in the same temporary tree must survive the call.
TEST(DownloadFiles, OnlyFilesTheDownloaderHandedOutAreDiscarded)
{
    TempDir tmp;
    LocalHttpServer server;
    server.Route("/data.txt", Answer(200, "1\n1\n42\n"));
    CDataDownloader d(nullptr);
    d.SetFolder((tmp.Path() / "dl").string());
    std::string local;
    ASSERT_TRUE(d.DownloadDataFile(server.Url("/data.txt"), local));
    EXPECT_EQ(Read(local), "1\n1\n42\n");

    const std::string other = tmp.Write("other.txt", "mine");
    d.DiscardFile(other);
    EXPECT_TRUE(fs::exists(other));
    d.DiscardFile(local);
    EXPECT_FALSE(fs::exists(local));

    // Files never handed back go with the downloader.
    std::string kept;
    {
        // The inner braces end this downloader's life before the check below, and it never
        // discarded its file.
        CDataDownloader second(nullptr);
        second.SetFolder((tmp.Path() / "dl").string());
        ASSERT_TRUE(second.DownloadDataFile(server.Url("/data.txt"), kept));
        EXPECT_TRUE(fs::exists(kept));
    }
    EXPECT_FALSE(fs::exists(kept));
}
