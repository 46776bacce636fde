"""The C interface from Python through ctypes: a control without a display, calls by name and
by DISPID, refused calls and sizes with their reasons, a picture written."""
import ctypes
import json
import os
import sys

PW_BOOL, PW_SHORT, PW_LONG, PW_DOUBLE, PW_STRING = 1, 2, 3, 4, 5


class Union(ctypes.Union):
    _fields_ = [("b", ctypes.c_int32), ("s", ctypes.c_int16), ("l", ctypes.c_int32),
                ("d", ctypes.c_double), ("str", ctypes.c_char_p)]


class Value(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("v", Union)]


def value(kind, x):
    v = Value()
    v.type = kind
    if kind == PW_STRING:
        v.v.str = x.encode("utf-8")
    elif kind == PW_DOUBLE:
        v.v.d = x
    elif kind == PW_SHORT:
        v.v.s = x
    else:
        setattr(v.v, "b" if kind == PW_BOOL else "l", x)
    return v


def main():
    lib = ctypes.CDLL(sys.argv[1])
    out_dir = sys.argv[2]
    lib.pw_create.restype = ctypes.c_void_p
    lib.pw_create.argtypes = [ctypes.c_int, ctypes.c_int]
    lib.pw_destroy.argtypes = [ctypes.c_void_p]
    lib.pw_call.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(Value), ctypes.c_int,
                            ctypes.POINTER(Value)]
    lib.pw_call_name.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(Value),
                                 ctypes.c_int, ctypes.POINTER(Value)]
    lib.pw_render.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.pw_last_error.restype = ctypes.c_char_p
    lib.pw_last_error.argtypes = [ctypes.c_void_p]
    lib.pw_describe.restype = ctypes.c_char_p

    def call(ctrl, member, *args):
        arr = (Value * max(1, len(args)))(*args)
        result = Value()
        if isinstance(member, int):
            status = lib.pw_call(ctrl, member, arr, len(args), ctypes.byref(result))
        else:
            status = lib.pw_call_name(ctrl, member.encode(), arr, len(args), ctypes.byref(result))
        return status, (bool(result.v.b) if result.type == PW_BOOL else None)

    described = json.loads(lib.pw_describe().decode("utf-8"))
    ids = {m["name"]: m["dispid"] for m in described["dispatch"]["methods"]}
    assert ids["SetDataVal"] == 6 and ids["AboutBox"] == -552, ids

    ctrl = lib.pw_create(360, 240)
    assert ctrl, "no control"
    assert call(ctrl, "SetRowsAndCols", value(PW_SHORT, 2), value(PW_SHORT, 4)) == (0, None)
    for row in (1, 2):
        for col in range(1, 5):
            status, ok = call(ctrl, ids["SetDataVal"], value(PW_SHORT, row),
                              value(PW_SHORT, col), value(PW_DOUBLE, row * col * 1.5))
            assert (status, ok) == (0, True), (status, ok)
    assert call(ctrl, "SetChartType", value(PW_SHORT, 4)) == (0, None)
    assert call(ctrl, "SetChartTitle", value(PW_STRING, "来自 Python")) == (0, None)
    assert call(ctrl, "CreateChart") == (0, None)
    assert call(ctrl, "SetLegendItem", value(PW_SHORT, 3), value(PW_STRING, "x")) == (0, False)
    status, _ = call(ctrl, "SetChartType", value(PW_STRING, "4"))
    assert status == 3, status
    assert b"nChartType" in lib.pw_last_error(ctrl)
    # A refused size is said and changes nothing; the next success empties the reason.
    lib.pw_resize.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    assert lib.pw_resize(ctrl, 100000, 100000) == 4
    assert b"100000 x 100000" in lib.pw_last_error(ctrl)
    assert call(ctrl, "CreateChart") == (0, None)
    assert lib.pw_last_error(ctrl) == b""

    path = os.path.join(out_dir, "capi_python.png")
    assert lib.pw_render(ctrl, path.encode(), 0) == 0
    with open(path, "rb") as f:
        assert f.read(8) == b"\x89PNG\r\n\x1a\n"
    lib.pw_destroy(ctrl)
    print("python ok")


if __name__ == "__main__":
    main()
