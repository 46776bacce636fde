/* The C interface from a C program: a control made without a display, called by name and by
 * DISPID, refused calls, messages through a callback, pictures in the four formats. */
#include <stdio.h>
#include <string.h>

#include "control/plotwell.h"

/* Every CHECK that fails adds one, and a nonzero count makes main return 1. */
static int failures = 0;

/* The do/while (0) makes the macro a single statement even after an unbraced if. A failing check
   prints and counts, then execution goes on. */
#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond);                     \
            ++failures;                                                                            \
        }                                                                                          \
    } while (0)

/* Each helper sets the type tag and only the union member that the tag names. */
static pw_value Short(int16_t n)
{
    pw_value v;
    v.type = PW_SHORT;
    v.v.s = n;
    return v;
}
static pw_value Long(int32_t n)
{
    pw_value v;
    v.type = PW_LONG;
    v.v.l = n;
    return v;
}
static pw_value Double(double d)
{
    pw_value v;
    v.type = PW_DOUBLE;
    v.v.d = d;
    return v;
}
static pw_value Bool(int b)
{
    pw_value v;
    v.type = PW_BOOL;
    v.v.b = b;
    return v;
}
/* Stores the pointer as given; String(NULL) is used to make calls fail with PW_BAD_ARGUMENT. */
static pw_value String(const char* s)
{
    pw_value v;
    v.type = PW_STRING;
    v.v.str = s;
    return v;
}

static int g_messages = 0;
static char g_lastCaption[64];

/* user is the int passed at registration, here g_messages. The "%s" format copies the caption
   truncated to 63 bytes plus its terminator. */
static int OnMessage(void* user, const char* caption, const char* text, unsigned type)
{
    (void)text;
    (void)type;
    ++*(int*)user;
    snprintf(g_lastCaption, sizeof g_lastCaption, "%s", caption);
    return 1;
}

/* Gives the byte count by seeking to the end. It answers -1 when the file cannot be opened, or
   when the seek fails. */
static long FileSize(const char* path)
{
    FILE* f = fopen(path, "rb");
    long n = -1;
    if (!f) return -1;
    if (fseek(f, 0, SEEK_END) == 0) n = ftell(f);
    fclose(f);
    return n;
}

/* pw_last_error follows the last call given the control: each failure sets its own reason, each
 * success empties it. Sizes outside 1 to 16384 are refused and leave the control as it was. */
static void CheckLastError(pw_control* c, const char* outDir)
{
    /* Each pair is one refused size: negative, zero, one past 16384 in either dimension, or both
       far above the limit. */
    static const int refused[][2] = {{-5, 10},    {0, 10},     {10, 0},
                                     {16385, 10}, {10, 16385}, {100000, 100000}};
    char path[512];
    char reason[256];
    pw_value args[1];
    size_t i;

    snprintf(path, sizeof path, "%s/capi_last_error.png", outDir);
    CHECK(pw_resize(c, 320, 200) == PW_OK);
    for (i = 0; i < sizeof refused / sizeof refused[0]; ++i) {
        /* A success in between: the refusal must not be an older call's reason. */
        CHECK(pw_call_name(c, "CreateChart", NULL, 0, NULL) == PW_OK);
        CHECK(strcmp(pw_last_error(c), "") == 0);
        /* The reason is expected to contain the requested size, for example "16385 x 10". */
        CHECK(pw_resize(c, refused[i][0], refused[i][1]) == PW_BAD_ARGUMENT);
        snprintf(reason, sizeof reason, "%d x %d", refused[i][0], refused[i][1]);
        CHECK(strstr(pw_last_error(c), reason) != NULL);
    }
    /* The control kept its size: a picture still renders, and clears the reason. */
    CHECK(pw_render(c, path, 0) == PW_OK);
    CHECK(strcmp(pw_last_error(c), "") == 0);
    /* Both extremes of the accepted range, 16384 and 1, are checked. */
    CHECK(pw_resize(c, 16384, 1) == PW_OK);
    CHECK(pw_resize(c, 1, 1) == PW_OK);
    CHECK(pw_render(c, path, 0) == PW_OK);

    /* One failure after another: each shows its own reason. */
    CHECK(pw_call(c, 17, NULL, 0, NULL) == PW_NO_SUCH_MEMBER);
    CHECK(strstr(pw_last_error(c), "17") != NULL);
    CHECK(pw_call_name(c, NULL, NULL, 0, NULL) == PW_BAD_ARGUMENT);
    /* A null name replaces the previous reason mentioning 17 with one of its own, which must not
       be empty. */
    CHECK(strstr(pw_last_error(c), "17") == NULL);
    CHECK(strcmp(pw_last_error(c), "") != 0);
    args[0] = String(NULL);
    CHECK(pw_call_name(c, "SetChartTitle", args, 1, NULL) == PW_BAD_ARGUMENT);
    CHECK(strstr(pw_last_error(c), "argument 1") != NULL);
    CHECK(pw_render(c, NULL, 0) == PW_BAD_ARGUMENT);
    CHECK(strstr(pw_last_error(c), "argument 1") == NULL);
    snprintf(path, sizeof path, "%s/capi_last_error.gif", outDir);
    /* GIF is not among the four formats, so the render fails and its reason names the path. */
    CHECK(pw_render(c, path, 0) == PW_FAILED);
    CHECK(strstr(pw_last_error(c), "capi_last_error.gif") != NULL);
    CHECK(pw_resize(c, 200, 150) == PW_OK);
    CHECK(strcmp(pw_last_error(c), "") == 0);
}

int main(int argc, char** argv)
{
    /* Pictures go to the folder given as the first argument, or to the current directory. */
    const char* outDir = argc > 1 ? argv[1] : ".";
    pw_control* c = pw_create(400, 300);
    pw_value r;
    pw_value args[3];
    char path[512];
    static const char* const formats[] = {"png", "bmp", "svg", "pdf"};
    int i;

    CHECK(c != NULL);
    if (!c) return 1;
    /* A width of 0 or 16385 makes pw_create return NULL instead of a control. */
    CHECK(pw_create(0, 10) == NULL);
    CHECK(pw_create(16385, 10) == NULL);

    /* Members by DISPID and by name. */
    CHECK(pw_dispid("SetDataVal") == 6);
    CHECK(pw_dispid("AboutBox") == -552);
    /* An unknown name gives DISPID 0. */
    CHECK(pw_dispid("NoSuchMember") == 0);
    args[0] = Short(2);
    args[1] = Short(3);
    /* SetRowsAndCols gives no result, so r comes back as PW_EMPTY. */
    CHECK(pw_call(c, pw_dispid("SetRowsAndCols"), args, 2, &r) == PW_OK);
    CHECK(r.type == PW_EMPTY);
    args[0] = Short(1);
    args[1] = Short(1);
    args[2] = Double(4.5);
    CHECK(pw_call_name(c, "SetDataVal", args, 3, &r) == PW_OK);
    CHECK(r.type == PW_BOOL && r.v.b == 1);
    args[0] = Short(3);
    /* Series 3 is outside the 2 series. The call still succeeds, and the refusal comes back as a
       false result. */
    CHECK(pw_call(c, pw_dispid("SetDataVal"), args, 3, &r) == PW_OK);
    CHECK(r.type == PW_BOOL && r.v.b == 0);
    args[0] = Short(2);
    args[1] = Short(2);
    args[2] = Double(9);
    /* Passing NULL for the result pointer discards it. */
    CHECK(pw_call(c, pw_dispid("SetDataVal"), args, 3, NULL) == PW_OK);
    args[0] = String("C interface");
    CHECK(pw_call_name(c, "SetChartTitle", args, 1, NULL) == PW_OK);
    args[0] = Long(0x00FFFFCC);
    CHECK(pw_call_name(c, "SetDrawRgnBck", args, 1, NULL) == PW_OK);
    CHECK(pw_call(c, pw_dispid("CreateChart"), NULL, 0, NULL) == PW_OK);

    /* Refused calls. */
    CHECK(pw_call(c, 17, NULL, 0, &r) == PW_NO_SUCH_MEMBER);
    CHECK(strstr(pw_last_error(c), "17") != NULL);
    /* Names are matched with case, so lower case finds no member. */
    CHECK(pw_call_name(c, "createchart", NULL, 0, NULL) == PW_NO_SUCH_MEMBER);
    CHECK(pw_call(c, pw_dispid("SetDataVal"), args, 1, NULL) == PW_BAD_PARAM_COUNT);
    args[0] = Double(1);
    /* A double given for a short parameter is a type mismatch, and the reason names the parameter. */
    CHECK(pw_call_name(c, "SetChartType", args, 1, NULL) == PW_TYPE_MISMATCH);
    CHECK(strstr(pw_last_error(c), "nChartType") != NULL);
    args[0] = Long(70000);
    /* 70000 does not fit in a short, so it is refused as a type mismatch. */
    CHECK(pw_call_name(c, "SetChartType", args, 1, NULL) == PW_TYPE_MISMATCH);
    args[0] = String(NULL);
    CHECK(pw_call_name(c, "SetChartTitle", args, 1, NULL) == PW_BAD_ARGUMENT);
    CHECK(pw_call(NULL, pw_dispid("CreateChart"), NULL, 0, NULL) == PW_BAD_ARGUMENT);
    CHECK(pw_call(c, pw_dispid("CreateChart"), NULL, 1, NULL) == PW_BAD_ARGUMENT);

    /* Tables with int counts: beyond the dispatch members' 16 bits, within the value bound. */
    {
        double v = 0;
        args[0] = Long(40000);
        args[1] = Short(1);
        /* 40000 exceeds the short range of the dispatch member. The call is refused and the table
           stays 2 x 3. */
        CHECK(pw_call_name(c, "SetRowsAndCols", args, 2, NULL) == PW_TYPE_MISMATCH);
        CHECK(pw_series_count(c) == 2 && pw_category_count(c) == 3);
        CHECK(pw_set_table(c, 1, 40000) == PW_OK);
        CHECK(strcmp(pw_last_error(c), "") == 0);
        CHECK(pw_series_count(c) == 1 && pw_category_count(c) == 40000);
        /* Indexes start at 1, so (1, 40000) is the last cell, while 40001 and 0 are out of range. */
        CHECK(pw_set_value(c, 1, 40000, 2.5) == PW_OK);
        CHECK(pw_get_value(c, 1, 40000, &v) == PW_OK && v == 2.5);
        /* Cells not yet written read 0. */
        CHECK(pw_get_value(c, 1, 39999, &v) == PW_OK && v == 0.0);
        CHECK(pw_set_value(c, 1, 40001, 1) == PW_BAD_ARGUMENT);
        CHECK(strstr(pw_last_error(c), "40001") != NULL);
        CHECK(pw_set_value(c, 0, 1, 1) == PW_BAD_ARGUMENT);
        CHECK(pw_get_value(c, 2, 1, &v) == PW_BAD_ARGUMENT);
        CHECK(pw_get_value(c, 1, 1, NULL) == PW_BAD_ARGUMENT);
        /* 50,000,001 values: refused before anything is allocated, the table kept. */
        CHECK(pw_set_table(c, 50000001, 1) == PW_BAD_ARGUMENT);
        CHECK(strstr(pw_last_error(c), "50000001") != NULL);
        CHECK(strstr(pw_last_error(c), "50000000") != NULL);
        CHECK(pw_set_table(c, 2147483647, 2147483647) == PW_BAD_ARGUMENT);
        /* Zero series is refused in the same way as an over-limit size. */
        CHECK(pw_set_table(c, 0, 5) == PW_BAD_ARGUMENT);
        CHECK(pw_set_table(NULL, 1, 1) == PW_BAD_ARGUMENT);
        CHECK(pw_series_count(c) == 1 && pw_category_count(c) == 40000);
        CHECK(pw_series_count(NULL) == 0);
        CHECK(pw_call(c, pw_dispid("CreateChart"), NULL, 0, NULL) == PW_OK);
        /* Puts back a small table with two values, so the rest of the test renders a normal chart. */
        CHECK(pw_set_table(c, 2, 3) == PW_OK);
        CHECK(pw_set_value(c, 1, 1, 4.5) == PW_OK && pw_set_value(c, 2, 2, 9) == PW_OK);
    }

    /* Messages: kept without a callback, given to it with one; never a box. */
    args[0] = String("/nonexistent/data.txt");
    args[1] = Bool(1);
    /* A missing file makes ReadDataFile return false, while the call itself succeeds. With no
       callback registered, the message is kept for pw_last_message. */
    CHECK(pw_call_name(c, "ReadDataFile", args, 2, &r) == PW_OK);
    CHECK(r.type == PW_BOOL && r.v.b == 0);
    CHECK(strstr(pw_last_message(c), "Chart") != NULL);
    pw_set_message_callback(c, OnMessage, &g_messages);
    CHECK(pw_call_name(c, "ReadDataFile", args, 2, &r) == PW_OK);
    /* Once the callback is registered, the same failure reaches it exactly once, and its caption
       starts with "Chart". */
    CHECK(g_messages == 1);
    CHECK(strncmp(g_lastCaption, "Chart", 5) == 0);

    /* A dialog member returns at once without a display. */
    CHECK(pw_call(c, pw_dispid("AboutBox"), NULL, 0, NULL) == PW_OK);
    CHECK(pw_call_name(c, "ChartOption", NULL, 0, NULL) == PW_OK);

    /* Pictures. */
    for (i = 0; i < 4; ++i) {
        snprintf(path, sizeof path, "%s/capi_chart.%s", outDir, formats[i]);
        CHECK(pw_render(c, path, 0) == PW_OK);
        /* A file larger than 100 bytes is taken as a real picture in each of the four formats. */
        CHECK(FileSize(path) > 100);
    }
    snprintf(path, sizeof path, "%s/capi_chart.gif", outDir);
    CHECK(pw_render(c, path, 0) == PW_FAILED);
    CHECK(pw_resize(c, 200, 150) == PW_OK);
    snprintf(path, sizeof path, "%s/capi_small.png", outDir);
    CHECK(pw_render(c, path, 1) == PW_OK);

    CHECK(strstr(pw_describe(), "\"_DPlotwell\"") != NULL);
    CheckLastError(c, outDir);
    pw_destroy(c);
    /* Passing NULL to pw_destroy is part of the tested calls. */
    pw_destroy(NULL);
    if (failures == 0) printf("capi ok\n");
    return failures == 0 ? 0 : 1;
}
