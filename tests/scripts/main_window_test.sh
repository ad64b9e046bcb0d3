#!/bin/bash
# The main window stays one a maintainer can carry: every method declared on the window or on one
# of its page classes is used somewhere in the program (a handler bound nowhere is dead code that
# looks alive), src/main/Main.h holds at most 600 lines, no header of src more than 700, and no
# two source files of src share a name.
# A use is any mention outside comments, the declarations and the out-of-line definitions, so a
# member pointer in a table counts as one.
# The window is a composition: the window's methods are defined in main/ alone; a control's
# handler belongs to the class that holds the control, so none of a page's is the window's; a page
# holds the window only where its handlers reach it; every set-up the window's creation runs is
# called from the window's constructor alone, in the order it runs; and a handler the editor
# tables stand for can be found by its name.
set -u
export LC_ALL=C
src=${1:?usage: main_window_test.sh SRC_DIR}
fail=0

# A declaration line: return type, name, parameters, ";".
type='(?:static\s+|virtual\s+)?(?:[\w:]+(?:<[^<>]*>)?[\s&*]+)+'
params='\((?:[^()]|\([^()]*\))*\)\s*(?:const\s*)?(?:override\s*)?;'
headers=("$src/main/Main.h" "$src"/pages/*.h)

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

# The window's methods are defined in main/ (its frame, pages/MainFrame.h, is its base).
while IFS= read -r where; do
  echo "TForm1 method defined outside main/: ${where#"$src"/}"
  fail=1
done < <(grep -rnE '^[^ /#].*\bTForm1::~?\w+\s*\(' "$src" --include='*.cpp' | grep -v "^$src/main/")

# No page's control has its handler on the window: a method of TForm1 named after a control of a
# page and an event.
controls=$(grep -ohP '^\s+T\w+\s+\K\w+(?=\{)' "$src"/pages/*Page.h | sort -u)
events='Click|Change|Exit|Enter|DblClick|KeyPress|SelectCell|Show|Timer|PositionChange|PositionChangeFinished'
window=$(grep -ohP "^\s+${type}\K\w+(?=${params})" "$src/main/Main.h" | sort -u)
for m in $window; do
  control=$(sed -nE "s/^(\w+)($events)$/\1/p" <<<"$m")
  [ -n "$control" ] && grep -qx "$control" <<<"$controls" || continue
  echo "TForm1::$m handles a page's control: it belongs to that page"
  fail=1
done

# A page that holds the window reaches it from one of its methods.
for header in "$src"/pages/*Page.h; do
  page=T$(basename "$header" .h)
  grep -q 'Window() const' "$header" || continue
  find "$src" -name '*.cpp' -print0 | xargs -0 perl -0777 -ne '
    my $page = "'"$page"'";
    while (/^[^\s\/#][^\n]*\b\Q$page\E::(\w+)\s*\(/mg) {
      next if $1 eq $page;
      my $i = index($_, "{", pos);
      my ($depth, $j) = (0, $i);
      for (; $j < length; $j++) {
        my $c = substr($_, $j, 1);
        $depth++ if $c eq "{";
        last if $c eq "}" && --$depth == 0;
      }
      if (substr($_, $i, $j - $i) =~ /\bWindow\(\)/) { $found = 1; }
    }
    END { exit($found ? 0 : 1) }' || {
    echo "$page holds the window and no method of it reaches it"
    fail=1
  }
done

# The set-ups (Init..., a page's SetUp..., the editor tables' SetUp...s) are called from the
# window's constructor and nowhere else, so that its list is every set-up in the order it runs.
while IFS= read -r call; do
  echo "a set-up called outside the window's constructor: ${call#"$src"/}"
  fail=1
done < <(grep -rnE '\b(Init\w*|SetUp\w*)\((\*this)?\);' "$src" --include='*.cpp' |
  grep -vE '^[^:]+:[0-9]+:\s*(void|bool|static)\s' | grep -v "^$src/main/Main.cpp:")

# Handlers a maintainer looks up by their name whose behaviour is a row of an editor table: each
# name stands in the code where that behaviour lives.
for handler in cbEL_SelectorChange cbIsoLockOut_DisClick cbMinLoad_SelClick cbRTD1_TypeChange \
  cbRTD4_TypeChange cbSetFreqSelectorChange cbStarterTypeChange cbVSelectorChange \
  ebThermalCapChange seCT_PrimChange seCT_SecChange seSetHighFreqLimitChange \
  seSetLowFreqLimitChange seUnbalTripLevChange; do
  grep -rqw "$handler" "$src" || { echo "$handler is not named anywhere in src"; fail=1; }
done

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
