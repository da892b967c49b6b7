#!/usr/bin/env bash
# Sanitizer build: runs one test command. When LeakSanitizer itself fails at exit ("has
# encountered a fatal error": its stop of the other threads crashed, which happens now and
# then under heavy load in processes with many GL driver threads), the command runs once
# more. Every other failure, and every sanitizer report, stands.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
   ! grep -q "ERROR: \(AddressSanitizer\|LeakSanitizer: detected\)\|runtime error:" "$log"; then
  echo "run-sanitized: LeakSanitizer failed by itself; running the test once more"
  "$@"
  rc=$?
fi
exit "$rc"
