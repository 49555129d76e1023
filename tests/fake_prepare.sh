#!/bin/sh
# A stand-in for the batch preparation program: records its arguments and what came on its
# standard input in $FAKE_PREPARE_LOG; exits with the
# code in the file "prepare.exit" of the working directory when there is one.
{
    for a in "$@"; do printf 'arg:%s\n' "$a"; done
    printf 'stdin:'
    cat
} > "${FAKE_PREPARE_LOG:?}"
[ -f prepare.exit ] && exit "$(cat prepare.exit)"
exit 0
