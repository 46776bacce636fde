#!/usr/bin/env bash
# libplotwell.so exports the classes a host uses, and none of the engine's internals.
# Usage: exports_test.sh LIBRARY
set -euo pipefail
symbols=$(nm -D --defined-only -C "$1")
for wanted in 'CChartWnd::CreateChart' 'CChartWindowWidget::CChartWindowWidget' \
    'CPlotwellCtrl::CPlotwellCtrl' 'CPlotwellCtrl::staticMetaObject' 'InvokeDispatch' 'pw_create' 'pw_call'; do
  grep -qF "$wanted" <<<"$symbols" || { echo "not exported: $wanted"; exit 1; }
done
for hidden in 'CChartFrame::' 'CRectEntity::' 'CDataFileReader::' 'CRecordingDC::'; do
  if grep -qF "$hidden" <<<"$symbols"; then echo "exported but internal: $hidden"; exit 1; fi
done
echo "exports ok: $(wc -l <<<"$symbols") symbols"
