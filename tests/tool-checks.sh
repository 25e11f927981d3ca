# Sourced by the tests of the command-line tools: a scratch folder $work removed at exit, and
# check, which runs a command and compares its exit code, keeping its output in $work/out.txt.
# Any mismatch sets $failed to 1.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() { # description, expected exit code, command...
    local what=$1 expected=$2; shift 2
    "$@" >"$work/out.txt" 2>&1
    local status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "$what: exit code $status, expected $expected"; cat "$work/out.txt"; failed=1
    fi
}
