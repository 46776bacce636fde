// The floor for the whole-process figures: a bare program that parses the same data file, maps
// every value of every series to a line through the plot, draws the lines and writes the PNG,
// with nothing of a chart around it (no layout, axes, text or entities). It takes the command
// line bench_render gives plotwell:
//   bare_render render DATA --type T --size WxH --out OUT
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The next number after p, skipping blanks and line ends; false at the end.
bool Next(const char*& p, const char* end, double& v)
{
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    if (p >= end) return false;
    const auto r = std::from_chars(p, end, v);
    if (r.ec != std::errc()) return false;
    p = r.ptr;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string data, out;
    int width = 1600, height = 1200;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "render" && i + 1 < argc)
            data = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (i + 1 < argc && a.rfind("--", 0) == 0)
            ++i;  // --type, --show: one picture of lines whatever they ask
    }
    if (data.empty() || out.empty() || width <= 0 || height <= 0) {
        std::fputs("usage: bare_render render DATA --type T --size WxH --out OUT\n", stderr);
        return 2;
    }
    std::ifstream in(data, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char* p = text.data();
    const char* const end = p + text.size();
    double s = 0, c = 0;
    if (!Next(p, end, s) || !Next(p, end, c) || s < 1 || c < 1) return 1;
    const auto series = static_cast<std::size_t>(s), categories = static_cast<std::size_t>(c);
    std::vector<double> values(series * categories);
    double lo = 0, hi = 0;
    for (double& v : values) {
        if (!Next(p, end, v)) return 1;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (hi <= lo) hi = lo + 1;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double left = 60, top = 40, w = width - 80, h = height - 100;
    const QColor colours[] = {Qt::darkBlue, Qt::darkRed, Qt::darkGreen, Qt::darkMagenta,
                              Qt::darkCyan};
    std::vector<QPointF> points(categories);
    for (std::size_t j = 0; j < series; ++j) {
        for (std::size_t i = 0; i < categories; ++i)
            points[i] = QPointF(left + w * (i + 0.5) / categories,
                                top + h * (hi - values[j * categories + i]) / (hi - lo));
        painter.setPen(colours[j % std::size(colours)]);
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    painter.end();
    return image.save(QString::fromStdString(out), "PNG") ? 0 : 1;
}
