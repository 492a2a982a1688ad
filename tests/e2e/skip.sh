# skip REASON (sourced): where a program an end-to-end test needs is missing
# or cannot start, the test is skipped (exit 77, which CTest counts as not
# run); in CI (CI=true), where every one of them is installed, it fails.
skip() {
  echo "SKIP: $*"
  if [ "${CI:-}" = true ]; then
    echo "FAIL: in CI every program this test needs must start"
    exit 1
  fi
  exit 77
}
