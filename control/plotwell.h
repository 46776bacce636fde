/* The chart control from C (and from anything that calls C: Python's ctypes, ...).
 *
 * A control is made at a size, called by member name or DISPID with an array of tagged values,
 * rendered to a picture file and destroyed. All calls belong on one thread: the first pw_create
 * starts the Qt application when the program has none (on the "offscreen" platform when there is
 * no display), and every later call runs on that thread.
 *
 * The members, their DISPIDs, parameters and results are those of the dispatch interface
 * (`plotwell describe` prints them). Strings are UTF-8; colours are 0x00BBGGRR.
 */
#ifndef PLOTWELL_C_H
#define PLOTWELL_C_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define PW_API __attribute__((visibility("default")))
#else
#define PW_API
#endif

typedef struct pw_control pw_control;

/* Value types of the interface. */
typedef enum pw_type {
    PW_EMPTY = 0, /* no value (a member without a result) */
    PW_BOOL = 1,  /* BOOL: b is 0 or 1 */
    PW_SHORT = 2, /* short: 16 bits */
    PW_LONG = 3,  /* long: 32 bits (colours, display flags) */
    PW_DOUBLE = 4,
    PW_STRING = 5 /* BSTR: UTF-8, owned by the caller */
} pw_type;

typedef struct pw_value {
    pw_type type;
    union {
        int32_t b;
        int16_t s;
        int32_t l;
        double d;
        const char* str;
    } v;
} pw_value;

/* Answers of the calls. */
typedef enum pw_status {
    PW_OK = 0,
    PW_NO_SUCH_MEMBER = 1, /* no member of that name or DISPID */
    PW_BAD_PARAM_COUNT = 2,
    PW_TYPE_MISMATCH = 3, /* an argument of another type, or a number that does not fit */
    PW_BAD_ARGUMENT = 4,  /* a null control, a null argument array with arguments, ... */
    PW_FAILED = 5         /* no Qt application could be started, a file could not be written */
} pw_status;

/* Makes a control of width x height pixels with an empty chart; NULL when no control can be
 * made (a side outside 1 to 16384, no widget application possible). Its messages are not shown
 * in boxes: they go to the message callback, or are kept for pw_last_message. */
PW_API pw_control* pw_create(int width, int height);
PW_API void pw_destroy(pw_control* control);
/* Resizes the control: margins back to 10, the chart rebuilt. PW_BAD_ARGUMENT (nothing changed)
 * for a side outside 1 to 16384, the sizes a picture can be rendered at. */
PW_API pw_status pw_resize(pw_control* control, int width, int height);

/* Calls a member. result (may be NULL) receives the member's result (PW_BOOL for members with
 * a BOOL result, PW_EMPTY otherwise). A refused call changes nothing. */
PW_API pw_status pw_call(pw_control* control, int dispid, const pw_value* args, int nargs,
                         pw_value* result);
PW_API pw_status pw_call_name(pw_control* control, const char* name, const pw_value* args,
                              int nargs, pw_value* result);
/* Why the last call on the control failed: every call given the control (pw_call, pw_call_name,
 * pw_resize, pw_render) sets it when it fails and empties it ("") when it succeeds. Valid until
 * the next call on that control. */
PW_API const char* pw_last_error(const pw_control* control);

/* The DISPID of a member name; 0 when there is no such member (no member has DISPID 0). */
PW_API int pw_dispid(const char* name);
/* The interface as JSON (a static string). */
PW_API const char* pw_describe(void);

/* The value table with int counts, beyond the 16-bit counts of the dispatch members
 * SetRowsAndCols and SetDataVal (which keep their bounds).
 * pw_set_table makes a new table of series x categories zeros: each count at least 1, at most
 * 50,000,000 values together. PW_BAD_ARGUMENT for counts outside that, PW_FAILED when the memory
 * for the table cannot be had; either way the old table stays and pw_last_error says why.
 * Values are addressed as SetDataVal does, 1-based: PW_BAD_ARGUMENT outside the table. */
PW_API pw_status pw_set_table(pw_control* control, int series, int categories);
PW_API pw_status pw_set_value(pw_control* control, int series, int category, double value);
PW_API pw_status pw_get_value(pw_control* control, int series, int category, double* value);
/* The table's counts; 0 without a table or control. */
PW_API int pw_series_count(const pw_control* control);
PW_API int pw_category_count(const pw_control* control);

/* Writes the chart as it is now, at the control's size, to path; the format follows the
 * extension: .png, .bmp, .svg or .pdf. window_look nonzero: the window's own look (grey
 * background, selection marks); zero: the exported picture (white, chart only). */
PW_API pw_status pw_render(pw_control* control, const char* path, int window_look);

/* Messages: the callback gets caption and text (UTF-8) and the box type (0 OK, 1 OK/Cancel,
 * 4 Yes/No ...) and answers the button (1 OK, 2 Cancel, 6 Yes, 7 No). Without a callback a
 * message is kept (pw_last_message) and answered with Cancel or No where the box has them,
 * otherwise OK. */
typedef int (*pw_message_fn)(void* user, const char* caption, const char* text, unsigned type);
PW_API void pw_set_message_callback(pw_control* control, pw_message_fn fn, void* user);
/* The last message kept, "caption: text", or "" when none came. */
PW_API const char* pw_last_message(const pw_control* control);

#ifdef __cplusplus
}
#endif

#endif /* PLOTWELL_C_H */
