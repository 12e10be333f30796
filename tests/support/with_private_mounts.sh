#!/bin/sh
# Runs a command in a mount namespace of its own, so that a file system it
# mounts (the suite's silent FUSE share) is seen by it alone and never by the
# other programs of the machine, and goes when it ends:
#   with_private_mounts.sh program [arguments...]
# Where no namespace can be made (no root, no unshare) or there is no
# /dev/fuse, the command runs as it is with ZEMBA_PRIVATE_MOUNTS unset, and
# the tests that need to mount skip themselves.
if [ -c /dev/fuse ] && command -v unshare >/dev/null 2>&1 &&
   unshare --mount --propagation private true 2>/dev/null; then
  ZEMBA_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private -- "$@"
fi
unset ZEMBA_PRIVATE_MOUNTS
exec "$@"
