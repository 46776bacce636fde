"""Plotwell charts from Python: the C interface of libplotwell through ctypes.

    import plotwell
    with plotwell.Chart(640, 480) as chart:
        chart.SetRowsAndCols(2, 3)
        chart.SetDataVal(1, 1, 4.5)
        chart.CreateChart()
        chart.render("chart.png")

Members are called by name, as attributes or with call(); arguments are converted to the types
the member declares (series and categories count from 1, colours are 0x00BBGGRR). A refused call
raises a PlotwellError subclass carrying the library's reason; members with a BOOL result return
True or False. Without a display the charts are drawn offscreen. All calls belong on one thread.
"""
import ctypes
import ctypes.util
import json
import os

__all__ = [
    "Chart", "PlotwellError", "NoSuchMember", "BadParamCount", "TypeMismatch", "BadArgument",
    "RenderFailed", "value", "describe", "dispid", "library", "EMPTY", "BOOL", "SHORT", "LONG",
    "DOUBLE", "STRING",
]

EMPTY, BOOL, SHORT, LONG, DOUBLE, STRING = 0, 1, 2, 3, 4, 5
_TYPE_OF_NAME = {"BOOL": BOOL, "short": SHORT, "long": LONG, "double": DOUBLE, "BSTR": STRING}


class PlotwellError(Exception):
    """A call the library refused; status is its pw_status number."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


class NoSuchMember(PlotwellError, AttributeError):
    pass


class BadParamCount(PlotwellError, TypeError):
    pass


class TypeMismatch(PlotwellError, TypeError):
    pass


class BadArgument(PlotwellError, ValueError):
    pass


class RenderFailed(PlotwellError, OSError):
    pass


_ERRORS = {1: NoSuchMember, 2: BadParamCount, 3: TypeMismatch, 4: BadArgument, 5: RenderFailed}


class _Union(ctypes.Union):
    _fields_ = [("b", ctypes.c_int32), ("s", ctypes.c_int16), ("l", ctypes.c_int32),
                ("d", ctypes.c_double), ("str", ctypes.c_char_p)]


class Value(ctypes.Structure):
    """One pw_value: a tagged argument or result."""
    _fields_ = [("type", ctypes.c_int), ("v", _Union)]

    def py(self):
        """The Python value: None, bool, int, float or str."""
        if self.type == BOOL:
            return bool(self.v.b)
        if self.type == SHORT:
            return self.v.s
        if self.type == LONG:
            return self.v.l
        if self.type == DOUBLE:
            return self.v.d
        if self.type == STRING:
            return self.v.str.decode("utf-8")
        return None


def value(x, kind=None):
    """A pw_value of x, of the given kind (BOOL, SHORT, LONG, DOUBLE, STRING) or, without one,
    of the kind x's Python type suggests (bool, int as LONG, float, str). Raises BadArgument
    for a value that does not fit the kind."""
    if kind is None:
        if isinstance(x, bool):
            kind = BOOL
        elif isinstance(x, int):
            kind = LONG
        elif isinstance(x, float):
            kind = DOUBLE
        elif isinstance(x, str):
            kind = STRING
        else:
            raise BadArgument(4, "no plotwell type for %r" % (x,))
    v = Value()
    v.type = kind
    try:
        if kind == BOOL:
            v.v.b = 1 if x else 0
        elif kind == SHORT:
            n = int(x)
            if n != x or not -32768 <= n <= 32767:
                raise ValueError
            v.v.s = n
        elif kind == LONG:
            n = int(x)
            if n != x or not -2**31 <= n < 2**32:
                raise ValueError
            v.v.l = n - 2**32 if n >= 2**31 else n
        elif kind == DOUBLE:
            v.v.d = float(x)
        elif kind == STRING:
            if not isinstance(x, str):
                raise ValueError
            v.v.str = x.encode("utf-8")
        else:
            raise ValueError
    except (TypeError, ValueError):
        raise BadArgument(4, "%r is not a value of type %d" % (x, kind)) from None
    return v


def _find_library():
    explicit = os.environ.get("PLOTWELL_LIBRARY")
    if explicit:
        return explicit
    try:
        from . import _location
        here = os.path.dirname(os.path.abspath(__file__))
        path = os.path.normpath(os.path.join(here, _location.LIBRARY_DIR, _location.LIBRARY_NAME))
        if os.path.exists(path):
            return path
    except ImportError:
        pass
    found = ctypes.util.find_library("plotwell")
    if not found:
        raise ImportError("libplotwell not found (set PLOTWELL_LIBRARY to its path)")
    return found


def _load():
    lib = ctypes.CDLL(_find_library())
    vp, cint, vals = ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(Value)
    lib.pw_create.restype = vp
    lib.pw_create.argtypes = [cint, cint]
    lib.pw_destroy.restype = None
    lib.pw_destroy.argtypes = [vp]
    lib.pw_resize.argtypes = [vp, cint, cint]
    lib.pw_call.argtypes = [vp, cint, vals, cint, vals]
    lib.pw_call_name.argtypes = [vp, ctypes.c_char_p, vals, cint, vals]
    lib.pw_last_error.restype = ctypes.c_char_p
    lib.pw_last_error.argtypes = [vp]
    lib.pw_last_message.restype = ctypes.c_char_p
    lib.pw_last_message.argtypes = [vp]
    lib.pw_dispid.argtypes = [ctypes.c_char_p]
    lib.pw_describe.restype = ctypes.c_char_p
    lib.pw_describe.argtypes = []
    lib.pw_render.argtypes = [vp, ctypes.c_char_p, cint]
    # The table with int counts (the dispatch members' counts are 16-bit).
    lib.pw_set_table.argtypes = [vp, cint, cint]
    lib.pw_set_value.argtypes = [vp, cint, cint, ctypes.c_double]
    lib.pw_get_value.argtypes = [vp, cint, cint, ctypes.POINTER(ctypes.c_double)]
    lib.pw_series_count.argtypes = [vp]
    lib.pw_category_count.argtypes = [vp]
    return lib


library = _load()
_DESCRIBED = json.loads(library.pw_describe().decode("utf-8"))
_MEMBERS = {m["name"]: m for m in _DESCRIBED["dispatch"]["methods"]}
_BY_DISPID = {m["dispid"]: m for m in _MEMBERS.values()}


def describe():
    """The dispatch interface: a dict (the JSON of pw_describe)."""
    return json.loads(library.pw_describe().decode("utf-8"))


def dispid(name):
    """The DISPID of a member name; NoSuchMember when there is none."""
    n = library.pw_dispid(name.encode("utf-8"))
    if n == 0:
        raise NoSuchMember(1, "no member named %r" % (name,))
    return n


class Chart:
    """A chart control of width x height pixels (1 to 16384 each)."""

    def __init__(self, width=640, height=480):
        self._handle = library.pw_create(int(width), int(height))
        if not self._handle:
            raise BadArgument(4, "cannot make a %s x %s chart (sides are 1 to 16384, and a "
                                 "widget application must be possible)" % (width, height))

    def close(self):
        """Destroys the control; later calls raise BadArgument."""
        if self._handle:
            library.pw_destroy(self._handle)
            self._handle = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        try:
            self.close()
        except Exception:
            pass

    def _live(self):
        if not self._handle:
            raise BadArgument(4, "the chart was closed")
        return self._handle

    def _check(self, status):
        if status != 0:
            message = library.pw_last_error(self._handle).decode("utf-8", "replace")
            raise _ERRORS.get(status, PlotwellError)(status, message)

    @property
    def last_error(self):
        """Why the last call failed, "" after a success."""
        return library.pw_last_error(self._live()).decode("utf-8", "replace")

    @property
    def last_message(self):
        """The last message the control would have shown in a box, "caption: text", or ""."""
        return library.pw_last_message(self._live()).decode("utf-8", "replace")

    def resize(self, width, height):
        self._check(library.pw_resize(self._live(), int(width), int(height)))

    def call(self, member, *args):
        """Calls a member by name or DISPID. Plain Python arguments take the types the member
        declares; Value arguments (from value()) are passed as they are."""
        handle = self._live()
        info = _BY_DISPID.get(member) if isinstance(member, int) else _MEMBERS.get(member)
        converted = []
        for i, a in enumerate(args):
            if isinstance(a, Value):
                converted.append(a)
                continue
            kind = None
            if info and i < len(info["params"]):
                kind = _TYPE_OF_NAME.get(info["params"][i]["type"])
            converted.append(value(a, kind))
        array = (Value * max(1, len(converted)))(*converted)
        result = Value()
        if isinstance(member, int):
            status = library.pw_call(handle, member, array, len(converted), ctypes.byref(result))
        else:
            status = library.pw_call_name(handle, str(member).encode("utf-8"), array,
                                          len(converted), ctypes.byref(result))
        self._check(status)
        return result.py()

    def __getattr__(self, name):
        if name.startswith("_") or name not in _MEMBERS:
            raise AttributeError(name)
        return lambda *args: self.call(name, *args)

    def set_table(self, series, categories):
        """A new table of zeros with int counts (at most 50,000,000 values together)."""
        self._check(library.pw_set_table(self._live(), int(series), int(categories)))

    def set_value(self, series, category, number):
        """Sets a value, 1-based as SetDataVal; BadArgument outside the table."""
        self._check(library.pw_set_value(self._live(), int(series), int(category), float(number)))

    def get_value(self, series, category):
        got = ctypes.c_double()
        self._check(library.pw_get_value(self._live(), int(series), int(category),
                                         ctypes.byref(got)))
        return got.value

    @property
    def table_size(self):
        """(series, categories) of the table; (0, 0) without one."""
        handle = self._live()
        return library.pw_series_count(handle), library.pw_category_count(handle)

    def render(self, path, window_look=False):
        """Writes the chart at the control's size; the format follows the extension (.png,
        .bmp, .svg, .pdf). RenderFailed when it cannot be written."""
        self._check(library.pw_render(self._live(), os.fsencode(path), 1 if window_look else 0))
