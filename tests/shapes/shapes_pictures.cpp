// Paints every chart shape and axis entity through the QPainter device context, each in drawing
// mode 0 on the left and with its selection marks on the right, into
// /tmp/plotwell-shapes-<class>.png (or the folder given as the first argument), for a person to
// look at.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/entities/PaintContext.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "engine/entities/shapes/Box3DEntity.h"
#include "engine/entities/shapes/CurveEntity.h"
#include "engine/entities/shapes/Pie3DEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "geodra/geodra.h"
#include "platform/qt_painter_dc.h"
#include "tests/support/TestMapping.h"

namespace {

// The left panel covers pixel columns 0..kPanel. Paint moves the mapping's origin by kPanel pixels
// for the right panel, so the same world coordinates land there.
constexpr int kPanel = 260;  // width of one panel; world x of the right panel starts here
// Image height in pixels, which is also the length of the border line between the panels.
constexpr int kHeight = 240;

using EntityList = std::vector<std::unique_ptr<CChartEntity>>;

// Degrees run counter-clockwise from +x with y up. For example, Polar((130,120), 90, 90) =
// (130,210).
CGePoint2d Polar(const CGePoint2d& c, double r, double deg)
{
    const double a = deg * std::numbers::pi / 180.0;
    return CGePoint2d(c.x + r * std::cos(a), c.y + r * std::sin(a));
}

// The list takes ownership of e through unique_ptr, so e must come from new. The raw pointer is
// returned so that the entity can be set up after it is added.
template <class T>
T* Add(EntityList& list, T* e)
{
    list.emplace_back(e);
    return e;
}

// Each scene builds the entities of one picture in world units of one pixel, y up, within
// x 0 .. kPanel and y 0 .. kHeight.
struct Scene {
    const char* name;
    // Applied to each entity of the right panel just before DrawSelection.
    int nSelectionState;
    // Called once per panel, so each panel draws fresh entities.
    std::function<void(EntityList&)> build;
    // By default world y 0 sits ten pixels above the bottom edge, at row 230.
    int nOriginY = kHeight - 10;  // pixel row of world y = 0
    int nOriginX = 0;             // pixel column of world x = 0 (within the panel)
    double dUppX = 1.0;           // world units per pixel
    double dUppY = 1.0;
};

std::vector<Scene> Scenes()
{
    std::vector<Scene> scenes;
    scenes.push_back(
        {"CBox3DEntity", kSelSingle, [](EntityList& l) {
             // The depth offset shared by all three boxes.
             const CGeVector2d d(18, 12);
             const COLORREF colours[3] = {RGB(70, 110, 200), RGB(200, 80, 70), RGB(90, 170, 90)};
             for (int i = 0; i < 3; ++i) {
                 // Box i spans x from 30+70i to 75+70i and y from 30 to 60+50i, giving heights 30,
                 // 80 and 130.
                 auto* b = Add(l, new CBox3DEntity(CGePoint2d(30 + 70 * i, 60 + 50 * i),
                                                   CGePoint2d(75 + 70 * i, 30), d, true, true));
                 b->SetFillColor(colours[i]);
             }
         }});
    scenes.push_back(
        {"CPieEntity", kSelSingle, [](EntityList& l) {
             const CGePoint2d c(130, 120);
             // The cuts make slices of 110, 100 and 150 degrees. 450 is 90 + 360, so the last
             // slice closes the circle where the first began.
             const double cuts[] = {90, 200, 300, 450};
             const COLORREF colours[3] = {RGB(70, 110, 200), RGB(200, 80, 70), RGB(90, 170, 90)};
             for (int i = 0; i < 3; ++i) {
                 auto* p =
                     Add(l, new CPieEntity(c, Polar(c, 90, cuts[i]), Polar(c, 90, cuts[i + 1])));
                 p->SetFillColor(colours[i]);
             }
             // Only the second slice, 200..300 degrees, is pulled out.
             static_cast<CPieEntity*>(l[1].get())->PullOut(15);
         }});
    scenes.push_back(
        {"CPie3DEntity", kSelSingle, [](EntityList& l) {
             // Top ellipse centred on (130, 140), half-axes 100 and 40, side 30 deep.
             auto on = [](double deg) {
                 // For example, on(90) gives (130,180), the top of the ellipse; cut 450 lands on
                 // the same point.
                 const double a = deg * std::numbers::pi / 180.0;
                 return CGePoint2d(130 + 100 * std::cos(a), 140 + 40 * std::sin(a));
             };
             const double cuts[] = {90, 200, 300, 450};
             const COLORREF colours[3] = {RGB(70, 110, 200), RGB(200, 80, 70), RGB(90, 170, 90)};
             for (int i = 0; i < 3; ++i) {
                 // The corners (30,180) and (230,100) are the box of the ellipse, 130 ± 100 by 140
                 // ± 40. The (0,-30) vector sets the side downward.
                 auto* p =
                     Add(l, new CPie3DEntity(CGePoint2d(30, 180), CGePoint2d(230, 100), on(cuts[i]),
                                             on(cuts[i + 1]), CGeVector2d(0, -30)));
                 p->SetFillColor(colours[i]);
             }
         }});
    scenes.push_back(
        {"CAreaBandEntity", kSelSingle, [](EntityList& l) {
             // Two stacked series over three categories; the second band's lines cross.
             const double x[] = {20, 120, 220};
             // In band i = 1 the lower edge falls from 100 to 70 while the upper one starts at 90,
             // below 100. This is why its lines cross.
             const double lower[] = {60, 100, 70};
             const double upper[] = {120, 90, 160};
             for (int i = 0; i < 2; ++i) {
                 auto* base =
                     Add(l, new CAreaBandEntity({x[i], 20}, {x[i + 1], 20}, {x[i], lower[i]},
                                                {x[i + 1], lower[i + 1]}));
                 base->SetFillColor(RGB(70, 110, 200));
                 auto* top =
                     Add(l, new CAreaBandEntity({x[i], lower[i]}, {x[i + 1], lower[i + 1]},
                                                {x[i], upper[i]}, {x[i + 1], upper[i + 1]}));
                 top->SetFillColor(RGB(200, 80, 70));
                 top->SetLineColor(RGB(120, 0, 0));
             }
         }});
    scenes.push_back(
        {"CAreaSegmentEntity", kSelSingle,
         [](EntityList& l) {
             // Around the zero line (pixel row 120): one segment above, one crossing it, one below.
             const double x[] = {20, 90, 160, 230};
             // Segment 0 stays above zero, segment 1 goes from 90 to -50 and so crosses the zero
             // line, and segment 2 stays below.
             const double y[] = {60, 90, -50, -30};
             for (int i = 0; i < 3; ++i) {
                 auto* s = Add(l, new CAreaSegmentEntity({x[i], y[i]}, {x[i + 1], y[i + 1]}));
                 s->SetFillColor(RGB(90, 170, 90));
                 s->SetLineColor(RGB(0, 90, 0));
             }
         },
         120});
    scenes.push_back(
        {"CSeriesLineEntity", kSelSingle, [](EntityList& l) {
             const double x[] = {30, 90, 150, 210};
             const double y[] = {60, 150, 110, 190};
             for (int i = 0; i < 3; ++i) {
                 auto* s = Add(l, new CSeriesLineEntity({x[i], y[i]}, {x[i + 1], y[i + 1]}, true));
                 s->SetLineColor(RGB(200, 80, 70));
                 s->SetPenWidth(2);
             }
             // A fourth, separate line below the three joined ones, with a different colour and
             // flag.
             auto* flat = Add(l, new CSeriesLineEntity({30, 30}, {210, 50}, false));
             flat->SetLineColor(RGB(70, 110, 200));
         }});
    scenes.push_back({"CCurveEntity", kSelSingle, [](EntityList& l) {
                          // Five points zigzag across the panel, so the curve bends both ways.
                          CGePoint2d* pts = new CGePoint2d[5]{
                              {20, 60}, {70, 180}, {130, 90}, {180, 160}, {235, 40}};
                          auto* c = Add(l, new CCurveEntity(pts, 5, true));
                          c->SetLineColor(RGB(70, 110, 200));
                      }});
    scenes.push_back({"CAxisEntity", kSelSingle, [](EntityList& l) {
                          // A vertical and a horizontal axis meeting at (40,30), each with its own
                          // tick kinds.
                          Add(l, new CAxisEntity({40, 30}, {40, 210}, 210, 30, 30, 10, 8, 4,
                                                 kTickCross, kTickPositive));
                          Add(l, new CAxisEntity({40, 30}, {240, 30}, 240, 40, 40, 0, 8, 0,
                                                 kTickNegative, kTickNone));
                      }});
    scenes.push_back(
        {"CGridLinesEntity", kSelSingle, [](EntityList& l) {
             // Horizontal grey rows and vertical dotted columns over the same frame.
             auto* rows =
                 Add(l, new CGridLinesEntity({20, 220}, {240, 20}, 220, 20, 40, kGridHorizontal));
             rows->SetLineColor(RGB(128, 128, 128));
             auto* cols =
                 Add(l, new CGridLinesEntity({20, 220}, {240, 20}, 240, 20, 55, kGridVertical));
             cols->SetPenStyle(PS_DOT);
         }});
    scenes.push_back(
        {"CGridLines3DEntity", kSelSingle, [](EntityList& l) {
             const CGeVector2d d(30, 30);
             // The walls are added first, and 686 draws in list order, so the grid lines are
             // painted over the walls.
             auto* walls = Add(l, new CWalls3DEntity({20, 180}, {200, 20}, d, kWallsBackAndFloor));
             walls->SetFillColor(RGB(192, 192, 192));
             Add(l, new CGridLines3DEntity({20, 180}, {200, 20}, d, 180, 20, 40, kGridHorizontal));
             Add(l, new CGridLines3DEntity({20, 180}, {200, 20}, d, 200, 20, 45, kGridVertical));
         }});
    scenes.push_back(
        {"CWalls3DEntity", kSelSingle, [](EntityList& l) {
             // Back-and-side and floor are separate entities with different greys.
             auto* back = Add(l, new CWalls3DEntity({30, 170}, {200, 30}, CGeVector2d(30, 30),
                                                    kWallsBackAndSide));
             back->SetFillColor(RGB(192, 192, 192));
             auto* floor =
                 Add(l, new CWalls3DEntity({30, 170}, {200, 30}, CGeVector2d(30, 30), kWallsFloor));
             floor->SetFillColor(RGB(160, 160, 160));
         }});
    scenes.push_back({"CScaleLabelsEntity", kSelSingle,
                      [](EntityList& l) {
                          // Four categories over 180 pixels, values 0 .. 100 % over 200 pixels, as a column chart.
                          const double px = 4.0 / 180.0;  // world x of one pixel
                          // This scene's mapping has 4/180 world x and 0.5 world y per pixel. So 5
                          // * px and 5 * py are five pixels in each direction, and the label boxes
                          // sit 62..9 pixels left of the value axis and 8..24 pixels below the
                          // category axis.
                          const double py = 0.5;          // world y of one pixel
                          Add(l, new CAxisEntity({0, 0}, {0, 100}, 100, 0, 20, 0, 5 * px, 0,
                                                 kTickNegative, kTickNone));
                          Add(l, new CAxisEntity({0, 0}, {4, 0}, 4, 0, 1, 0, 5 * py, 0,
                                                 kTickNegative, kTickNone));
                          auto* values =
                              Add(l, new CScaleLabelsEntity({-62 * px, 100}, {-9 * px, 0}, 20,
                                                            kLabelsValuesY, true));
                          values->SetElementKind(kKindValueAxisLabels);
                          auto* cats = Add(l, new CScaleLabelsEntity({0, -8 * py}, {4, -24 * py}, 1,
                                                                     kLabelsCategoriesX, false));
                          // The scene's extra arguments put world (0,0) at pixel column 70, row
                          // 210.
                          cats->SetElementKind(kKindCategoryAxisLabels);
                      },
                      kHeight - 30, 70, 4.0 / 180.0, 0.5});
    return scenes;
}

// The scene's scale into mapping (which ctx refers to), the origin shifted per panel.
void Paint(QImage& img, CPlotMapping& mapping, const CPaintContext& ctx, const Scene& scene)
{
    // A QImage starts with undefined pixels, so the whole image is cleared first.
    img.fill(Qt::white);
    QPainter painter(&img);
    CQtPainterDC dc(&painter);
    for (int panel = 0; panel < 2; ++panel) {
        // Entities built for a panel are destroyed when that panel's iteration ends.
        EntityList list;
        scene.build(list);
        // The right panel is the same scene seen through a mapping shifted by one panel.
        mapping =
            CPlotMapping(scene.dUppX, scene.dUppY, panel * kPanel + scene.nOriginX, scene.nOriginY);
        // The mapping is changed before drawing because ctx holds a reference to it, so the
        // entities see the shifted origin.
        for (auto& e : list) e->Draw(dc, ctx, kDrawNormal);
        // Selection marks are drawn after all normal drawing of the right panel, so they lie on
        // top.
        if (panel == 1) {
            for (auto& e : list) {
                e->SetSelectionState(scene.nSelectionState);
                e->DrawSelection(dc, ctx);
            }
        }
    }
    // The panel border.
    mapping = CPlotMapping(scene.dUppX, scene.dUppY, 0, scene.nOriginY);
    // A grey 1-pixel pen is selected, and the previous one is restored after the border.
    const CPen grey(PS_SOLID, 1, RGB(200, 200, 200));
    const CPen* old = dc.SelectObject(&grey);
    // A vertical line at column kPanel, the full image height, separates the two panels.
    dc.MoveTo(kPanel, 0);
    dc.LineTo(kPanel, kHeight);
    dc.SelectObject(old);
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is forced only when none is set, so the program runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : "/tmp";

    // This mapping is shared: ctx refers to it and Paint reassigns it for every panel. The month
    // names and text height 14 serve every scene.
    CPlotMapping mapping = TestMapping(1.0, kHeight - 10);
    const CNameArray months{"一月", "二月", "三月", "四月"};
    const CPaintContext ctx(mapping, 14, &months);

    int failures = 0;
    for (const Scene& scene : Scenes()) {
        // Each picture is two panels wide: 520 × 240 pixels.
        QImage img(2 * kPanel, kHeight, QImage::Format_RGB32);
        Paint(img, mapping, ctx, scene);
        const std::string path = folder + "/plotwell-shapes-" + scene.name + ".png";
        // A file that cannot be written is reported and counted, the remaining scenes still run,
        // and any failure makes the exit status 1.
        if (!img.save(QString::fromStdString(path))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        } else {
            std::printf("%s\n", path.c_str());
        }
    }
    return failures == 0 ? 0 : 1;
}
