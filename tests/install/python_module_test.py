"""The installed plotwell module: a chart built by member names renders a PNG of the chart's
size; refused calls raise the matching exceptions with the library's reason, and a success
after one leaves no reason behind."""
import os
import struct
import sys
import unittest
import zlib

PREFIX, WORK = sys.argv[1], sys.argv[2]

import plotwell  # noqa: E402


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", head[:8]
    return struct.unpack(">II", head[16:24])


def png_colours(path):
    """The set of RGB colours of an 8-bit RGB or RGBA PNG (no interlace)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * bpp
    prev, colours = bytearray(stride), set()
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        colours.update(bytes(line[x:x + 3]) for x in range(0, stride, bpp))
        prev = line
    return colours


class Installed(unittest.TestCase):
    def test_loaded_from_the_prefix(self):
        self.assertTrue(os.path.realpath(plotwell.__file__).startswith(os.path.realpath(PREFIX)))
        self.assertTrue(os.path.realpath(plotwell.library._name).startswith(
            os.path.realpath(PREFIX)), plotwell.library._name)
        self.assertEqual(plotwell.dispid("SetDataVal"), 6)
        self.assertIn("CreateChart", [m["name"] for m in plotwell.describe()["dispatch"]["methods"]])

    def test_renders_a_png(self):
        path = os.path.join(WORK, "python.png")
        with plotwell.Chart(360, 240) as chart:
            chart.SetRowsAndCols(2, 4)
            for row in (1, 2):
                for col in range(1, 5):
                    self.assertIs(chart.SetDataVal(row, col, row * col * 1.5), True)
            chart.SetChartType(1)
            chart.SetChartTitle("来自 Python")
            self.assertIsNone(chart.CreateChart())
            chart.render(path)
        self.assertEqual(png_size(path), (360, 240))
        # The series' bars in the first two colours of the default palette, on white.
        colours = png_colours(path)
        self.assertIn(b"\xff\xff\xff", colours)
        self.assertGreaterEqual(len(colours - {b"\xff\xff\xff", b"\x00\x00\x00"}), 2, colours)
        resized = os.path.join(WORK, "resized.png")
        with plotwell.Chart(100, 80) as chart:
            chart.resize(200, 150)
            chart.render(resized, window_look=True)
        self.assertEqual(png_size(resized), (200, 150))

    def test_refusals_raise(self):
        cases = [
            ("unknown member", lambda c: c.call("NoSuchMember"), plotwell.NoSuchMember,
             "NoSuchMember"),
            ("unknown DISPID", lambda c: c.call(17), plotwell.NoSuchMember, "17"),
            ("argument count", lambda c: c.CreateChart(1), plotwell.BadParamCount, "CreateChart"),
            ("argument type", lambda c: c.call("SetChartType", plotwell.value("4")),
             plotwell.TypeMismatch, "nChartType"),
            ("size", lambda c: c.resize(100000, 100000), plotwell.BadArgument, "100000 x 100000"),
            ("negative size", lambda c: c.resize(-5, 10), plotwell.BadArgument, "-5 x 10"),
            ("picture format", lambda c: c.render(os.path.join(WORK, "x.gif")),
             plotwell.RenderFailed, "x.gif"),
        ]
        with plotwell.Chart(120, 90) as chart:
            for name, call, error, reason in cases:
                with self.subTest(name):
                    chart.CreateChart()
                    self.assertEqual(chart.last_error, "")
                    with self.assertRaises(error) as raised:
                        call(chart)
                    self.assertIsInstance(raised.exception, plotwell.PlotwellError)
                    self.assertIn(reason, str(raised.exception))
                    self.assertIn(reason, chart.last_error)
            # A refused size left the control as it was.
            chart.render(os.path.join(WORK, "after.png"))
            self.assertEqual(png_size(os.path.join(WORK, "after.png")), (120, 90))
            self.assertEqual(chart.last_error, "")
            # A BOOL result that is false is an answer, not an error.
            chart.SetRowsAndCols(1, 2)
            self.assertIs(chart.SetLegendItem(3, "x"), False)

    def test_tables_beyond_16_bit_counts(self):
        with plotwell.Chart(200, 150) as chart:
            chart.set_table(1, 40000)
            self.assertEqual(chart.table_size, (1, 40000))
            chart.set_value(1, 40000, -2.5)
            self.assertEqual(chart.get_value(1, 40000), -2.5)
            with self.assertRaises(plotwell.BadArgument):
                chart.get_value(1, 40001)
            with self.assertRaises(plotwell.BadArgument) as raised:
                chart.set_table(50000001, 1)
            self.assertIn("50000000", str(raised.exception))
            self.assertEqual(chart.table_size, (1, 40000))

    def test_values_and_closed_charts(self):
        self.assertEqual(plotwell.value(True).type, plotwell.BOOL)
        self.assertEqual(plotwell.value(7).py(), 7)
        self.assertEqual(plotwell.value(0xFF0000, plotwell.LONG).py(), 0xFF0000)
        self.assertEqual(plotwell.value(2.5).py(), 2.5)
        self.assertEqual(plotwell.value("é").py(), "é")
        for bad in [(40000, plotwell.SHORT), (1.5, plotwell.SHORT), (3, plotwell.STRING),
                    (object(), None)]:
            with self.subTest(bad=bad), self.assertRaises(plotwell.BadArgument):
                plotwell.value(*bad)
        with self.assertRaises(plotwell.BadArgument):
            plotwell.Chart(0, 10)
        chart = plotwell.Chart(50, 50)
        chart.close()
        with self.assertRaises(plotwell.BadArgument):
            chart.CreateChart()
        with self.assertRaises(AttributeError):
            chart.NotAMember


if __name__ == "__main__":
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    if result.wasSuccessful():
        print("python module ok")
    sys.exit(0 if result.wasSuccessful() else 1)
