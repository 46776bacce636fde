#!/usr/bin/env bash
# libplotwell.so exports its public interface and nothing else: every exported symbol belongs to
# the control widget, the dispatch types, the C interface or the plotwell namespace; the engine,
# the chart window and the standard library's template instances stay inside. The SONAME carries
# the major version.
# Usage: exports_test.sh LIBRARY MAJOR
set -euo pipefail
lib=$1 major=$2
# Names only (no address, kind or symbol version); the version script's node is an absolute
# symbol of its own.
symbols=$(nm -D --defined-only -C "$lib" | awk '$2 != "A"' | cut -d' ' -f3- | sed -E 's/@+[A-Za-z0-9_.]+$//')
[[ -n $symbols ]] || { echo "no exported symbols"; exit 1; }
fail=0

for wanted in 'CPlotwellCtrl::CPlotwellCtrl(QWidget*)' 'CPlotwellCtrl::staticMetaObject' \
    'vtable for CPlotwellCtrl' 'typeinfo for CPlotwellCtrl' 'CPlotwellCtrl::Invoke(int, ' \
    'CDispValue' 'InvokeDispatch(' 'DescribeDispatchJson' 'FindDispMember(int)' \
    'pw_create' 'pw_call' 'pw_call_name' 'pw_resize' 'pw_render' 'pw_last_error' 'pw_destroy'; do
  grep -qF -- "$wanted" <<<"$symbols" || { echo "not exported: $wanted"; fail=1; }
done

# Forbidden, counted: a class of the engine or the window anywhere in a symbol's own name, or a
# symbol of the standard library (a template instance a public function happened to use).
count() { grep -cE -- "$1" <<<"$symbols" || true; }
engine=$(count '(^|[ :])CChartWnd(::| *$)|for CChartWnd$')
window=$(count 'CChartWindowWidget')
stdlib=$(count '^((vtable|typeinfo|typeinfo name|guard variable|VTT|construction vtable) for |[^(]* )?(std|__gnu_cxx)::')
echo "CChartWnd: $engine, CChartWindowWidget: $window, std:: instances: $stdlib"
[[ $engine -eq 0 && $window -eq 0 && $stdlib -eq 0 ]] || fail=1

# Everything else must be one of the public names.
public='^(pw_[a-z_]+|((vtable|typeinfo|typeinfo name) for |non-virtual thunk to |[^(]* )?(CPlotwellCtrl|CDispValue|IDispatchTarget|plotwell)(::|$| )|[^(]*(DispTypeName|DispatchTable|FindDispMember|CallDispMember|InvokeDispatch|DescribeDispatchJson)(\[abi:[a-z0-9]+\])?\()'
others=$(grep -vE -- "$public" <<<"$symbols" || true)
if [[ -n $others ]]; then
  echo "exported but not public ($(wc -l <<<"$others")):"; head -20 <<<"$others"; fail=1
fi

soname=$(objdump -p "$lib" | awk '$1 == "SONAME" {print $2}')
[[ $soname == "libplotwell.so.$major" ]] || { echo "SONAME is '$soname'"; fail=1; }

[[ $fail -eq 0 ]] || exit 1
echo "exports ok: $(wc -l <<<"$symbols") symbols, SONAME $soname"
