#!/usr/bin/env bash
# The layers, checked from the sources: every library's files include only
# headers of their own library and of the libraries it links, as each
# folder's CMakeLists.txt declares them (its vk_library call); a pure library
# (PURE) includes no platform header and links only pure libraries; a
# program includes no other program's headers.
#
#   .ci/check_includes.sh [ROOT]   (ROOT: the source tree, by default this one)
#
# The build already keeps a header out of reach of a library that does not
# link it; this says which include broke which layer, before anything builds.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# C and POSIX headers (any <name.h>, <sys/...>), and the standard headers
# that reach the world.
refused='<[^>]*\.h>|<(iostream|istream|ostream|fstream|filesystem|thread|mutex|future|ctime|csignal)>'

declare -A folder_of pure deps
# Each vk_library call, joined onto one line: "folder name args...".
while read -r folder name args; do
  folder_of[$name]=$folder
  pure[$name]=0
  list=()
  for word in $args; do
    case "$word" in
      PURE) pure[$name]=1 ;;
      vk_*) list+=("$word") ;;
    esac
  done
  deps[$name]="${list[*]}"
done < <(for file in $(find src -name CMakeLists.txt | sort); do
  awk -v folder="$(dirname "$file")" '
    /^[[:space:]]*vk_library\(/ { call = ""; open = 1 }
    open {
      call = call " " $0
      if ($0 ~ /\)/) {
        open = 0
        sub(/^[[:space:]]*vk_library\(/, "", call)
        sub(/\).*/, "", call)
        gsub(/[[:space:]]+/, " ", call)
        print folder, call
      }
    }' "$file"
done)

[ ${#folder_of[@]} -gt 0 ] || { echo "check_includes: no vk_library call found under src/" >&2; exit 1; }

# What a library reaches: itself and everything it links, transitively.
reach() {
  local seen=" $1 " todo=($1) name dep
  while [ ${#todo[@]} -gt 0 ]; do
    name=${todo[0]}
    todo=("${todo[@]:1}")
    for dep in ${deps[$name]:-}; do
      [[ $seen == *" $dep "* ]] && continue
      seen+="$dep "
      todo+=("$dep")
    done
  done
  echo "$seen"
}

# Every #include of a folder's own files, as "file:line:#include ...", and
# what it names (the quoted path or the <header>).
includes_in() {
  grep -nE '^[[:space:]]*#[[:space:]]*include' "$1"/*.h "$1"/*.cpp 2>/dev/null || true
}
included() { sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$1"; }

status=0
fail() {
  echo "$1" >&2
  status=1
}

for name in $(printf '%s\n' "${!folder_of[@]}" | sort); do
  folder=${folder_of[$name]}
  reached=$(reach "$name")
  if [ "${pure[$name]}" = 1 ]; then
    for dep in ${deps[$name]}; do
      [ -n "${folder_of[$dep]:-}" ] || continue
      [ "${pure[$dep]}" = 1 ] || fail "$folder/CMakeLists.txt: the pure $name links $dep, which is not pure"
    done
  fi
  # The folders whose headers the library may include, as include prefixes.
  allowed=()
  for lib in $reached; do
    [ -n "${folder_of[$lib]:-}" ] && allowed+=("${folder_of[$lib]#src/}/")
  done
  while IFS= read -r line; do
    header=$(included "$line")
    if [[ $header == \"* ]]; then
      path=${header#\"}
      path=${path%%\"*}
      ok=0
      for prefix in "${allowed[@]}"; do
        if [[ $path == "$prefix"* && $path != */../* && -f "src/$path" &&
          $(dirname "src/$path") == "src/${prefix%/}" ]]; then
          ok=1
          break
        fi
      done
      [ $ok = 1 ] && continue
      owner=""
      for lib in "${!folder_of[@]}"; do
        [ "$(dirname "src/$path")" = "${folder_of[$lib]}" ] && owner=$lib
      done
      program_header=$(cd programs && ls -- */"${path##*/}" 2>/dev/null | head -n 1 || true)
      if [[ $path == ../* || $path == */../* ]]; then
        why="a header reached by a relative path"
      elif [ -n "$owner" ]; then
        why="a header of $owner, which $name does not link"
      elif [ -n "$program_header" ]; then
        why="a program's header (programs/$program_header)"
      else
        why="a header of no library that $name links"
      fi
      fail "$line: $why ($name, $folder)"
    elif [ "${pure[$name]}" = 1 ] && [[ $header =~ ^($refused) ]]; then
      fail "$line: a platform header in the pure $name ($folder)"
    fi
  done < <(includes_in "$folder")
done

# A program includes its own headers and the libraries', never another
# program's.
for program in programs/*/; do
  program=${program%/}
  while IFS= read -r line; do
    header=$(included "$line")
    [[ $header == \"* ]] || continue
    path=${header#\"}
    path=${path%%\"*}
    [[ $path == */* || -f "$program/$path" ]] && [[ $path != ../* && $path != programs/* ]] &&
      continue
    fail "$line: a header that is neither $program's own nor a library's"
  done < <(includes_in "$program")
done
exit $status
