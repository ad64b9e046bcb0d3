#!/bin/bash
# The main window stays one a maintainer can carry: every method declared on the window or on one
# of its page classes is used somewhere in the program (a handler bound nowhere is dead code that
# looks alive), src/main/Main.h holds at most 600 lines, no header of src more than 700, and no
# two source files of src share a name.
# A use is any mention outside comments, the declarations and the out-of-line definitions, so a
# member pointer in a table counts as one.
set -u
export LC_ALL=C
src=${1:?usage: main_window_test.sh SRC_DIR}
fail=0

# A declaration line: return type, name, parameters, ";".
type='(?:static\s+|virtual\s+)?(?:[\w:]+(?:<[^<>]*>)?[\s&*]+)+'
params='\((?:[^()]|\([^()]*\))*\)\s*(?:const\s*)?(?:override\s*)?;'
headers=("$src/main/Main.h" "$src"/main/pages/*.h)

names=$(grep -ohP "^\s+${type}\K\w+(?=${params})" "${headers[@]}" | sort -u)
if [ -z "$names" ]; then
  echo "no method declarations found in ${headers[*]}"
  exit 1
fi
# Every word used in src, leaving out comments, the names declared by a
# declaration line of a header and the name an out-of-line definition defines.
used=$(find "$src" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 perl -ne '
  s#//.*$##;
  s#^(\s+'"${type}"')\w+(?='"${params}"')#$1# if $ARGV =~ /\.h$/;
  s#^([^\s/\#][^(]*?::)\w+(?=\s*\()#$1#;
  print "$_\n" for /\b\w+\b/g;
' | sort -u)
unused=$(comm -23 <(echo "$names") <(echo "$used"))
if [ -n "$unused" ]; then
  sed 's/^/declared and never used: /' <<<"$unused"
  fail=1
fi

main_lines=$(wc -l <"$src/main/Main.h")
if [ "$main_lines" -gt 600 ]; then
  echo "src/main/Main.h has $main_lines lines (at most 600)"
  fail=1
fi
while IFS= read -r header; do
  n=$(wc -l <"$header")
  if [ "$n" -gt 700 ]; then
    echo "${header#"$src"/} has $n lines (at most 700)"
    fail=1
  fi
done < <(find "$src" -name '*.h')

# One home for each name: two source files of one name make a reader open the wrong one.
twice=$(find "$src" \( -name '*.cpp' -o -name '*.h' \) -printf '%f\n' | sort | uniq -d)
if [ -n "$twice" ]; then
  sed 's/^/more than one source file named /' <<<"$twice"
  fail=1
fi

exit $fail
