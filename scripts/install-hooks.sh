#!/usr/bin/env bash
# Installs the repository's git hooks: a pre-commit hook that runs scripts/check-format.sh on the
# C++ sources staged for the commit, so an unformatted file is stopped before it is committed
# (`git commit --no-verify` goes past it). The hook runs the check of the checkout it commits in.
# A pre-commit hook of another tool is left as it is, and the script says so.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
hooks="$(git rev-parse --git-path hooks)"
hook="$hooks/pre-commit"
marker="# Quintrix pre-commit hook (scripts/install-hooks.sh)"

if [ -e "$hook" ] && ! grep -qxF "$marker" "$hook"; then
    echo "install-hooks.sh: $hook is another tool's hook; left as it is." >&2
    echo "Remove it, or call scripts/check-format.sh --staged from it." >&2
    exit 1
fi
mkdir -p "$hooks"
cat >"$hook.new" <<EOT
#!/bin/sh
$marker
exec "\$(git rev-parse --show-toplevel)/scripts/check-format.sh" --staged
EOT
chmod +x "$hook.new"
mv -f "$hook.new" "$hook"
echo "install-hooks.sh: installed $hook"
