#!/usr/bin/env bash
# Sanitizer build: runs one test command. When LeakSanitizer itself fails at exit ("has
# encountered a fatal error": its stop of the other threads crashed, which happens now and
# then under heavy load in processes with many GL driver threads), the command runs again,
# up to three more times. Every other failure, and every sanitizer report, stands.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
attempt=1
while :; do
  "$@" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  if [ "$rc" -eq 0 ] || [ "$attempt" -ge 4 ] ||
     ! grep -q "LeakSanitizer has encountered a fatal error" "$log" ||
     grep -q "ERROR: \(AddressSanitizer\|LeakSanitizer: detected\)\|runtime error:" "$log"; then
    exit "$rc"
  fi
  echo "run-sanitized: LeakSanitizer failed by itself (run $attempt); running the test again"
  attempt=$((attempt + 1))
done
