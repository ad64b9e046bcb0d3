#!/usr/bin/env bash
# Fails when a function written in src is something nothing in the program calls, read from what
# the linker kept rather than from names in the source. The build compiles src with one section per
# function and links the program once more (vuma-frontend-reach) with every object of src pulled in
# and --gc-sections: the linker keeps what the program's entry, its static initialisers and what
# they reach name (calls, addresses in tables, vtables of classes some code builds) and lists every
# section it dropped in its map. A dropped function section of an object of src is reported unless:
#  - a function of the same name is in the linked program: the compiler's variants of one function
#    (a constructor's complete and base object forms, a destructor's deleting form, a clone made
#    for constant arguments or a split-off cold part, which demangle to the same name) are one
#    function, used when any of them is; and a function of a header emitted by several objects is
#    kept once, its other copies dropped as duplicates;
#  - it is inline or a template instance (a weak symbol): it is emitted only where some code uses
#    it, so when every copy is dropped the code that used it is dead and is reported itself (or
#    is a virtual, below); the standard library's and Qt's templates instantiated by src are these;
#  - the optimiser put its body into its callers in its own object (the debug information, line
#    tables level included, records each inlined call, and marks a function the inliner inlined
#    even where the copy left no code, a call whose result it knew): the copy for outside callers
#    is the one that was dropped;
#  - its declaration, or that of its class, is marked as a seam: a comment line "// seam: ..."
#    right above it (or at its end) says which tests drive the program through it. A seam is how
#    the tests set time, list ports or step the headless backend; it stays though the program
#    itself never calls it.
# What this cannot see: an inline function of a header that nothing uses is never emitted, nor is
# a class whose functions are all inline and that nothing builds; a virtual function of a class
# some code builds is reached through the vtable whether or not anything calls it; a function
# only an unused table names is kept by the table's object where that object's data share one
# section; an object's static initialiser keeps what it names even where nothing else would.
# Without debug information in an optimised build an inlined call is not told from none: the
# build gives src line tables in a Release build for this; where an object still has none, the
# check says so and is skipped (exit 77).
# What it covers, by rule: every .cpp file of src that the top folder's build compiles into a
# library of src (objects under BUILD/CMakeFiles/<target>.dir/src/), and src/app/main.cpp. It
# sees a function only where its object is in that link and compiled with one section per
# function: a file of src whose object is not, a library left out or built otherwise, or a file
# of src compiled nowhere fails it. A folder of src with a CMakeLists.txt of its own builds a
# program apart (the Qt backend's demo window): its files are left out, and named as left out.
# Such programs, linked with --gc-sections, may be given after the main one: what they keep of
# src counts as called.
# It reads only what it owns: the map, the programs, and the objects under BUILD/CMakeFiles (not
# the whole build folder, where other tests make and remove folders of their own as it runs). The
# map must be written in the linker's own words (the build links it with LC_ALL=C): one in the
# user's language is refused as such.
# Usage: unused_functions.sh REPO_ROOT BUILD_DIR MAP PROGRAM [OTHER_PROGRAM...]
set -euo pipefail
root=$(cd "${1:?repository root}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
map=${3:?linker map}
program=${4:?linked program}
shift 4
for f in "$map" "$program" "$@"; do
  [ -f "$f" ] || { echo "no $f: build first" >&2; exit 1; }
done
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every input section the map lists, each with its object: "D|K<tab>SECTION<tab>SIZE<tab>FILE",
# D for one the linker dropped, K for one it kept, FILE an object's path or ARCHIVE(MEMBER). A long
# section name stands on a line of its own.
perl -ne '
  chomp;
  if (/^Discarded input sections/) { $region = "D"; next }
  if (/^Memory Configuration/) { $region = ""; next }
  if (/^Linker script and memory map/) { $region = "K"; next }
  next unless $region;
  if (/^ (\.\S+)$/) { $pending = $1; next }
  if (/^ (\.\S+)\s+0x\S+\s+0x(\S+)\s+(.+)$/) { print "$region\t$1\t$2\t$3\n" }
  elsif (defined $pending && /^\s+0x\S+\s+0x(\S+)\s+(.+)$/) { print "$region\t$pending\t$1\t$2\n" }
  undef $pending;
' "$map" >"$work/sections"
if ! grep -q '^Discarded input sections' "$map" || ! grep -q '^Linker script and memory map' "$map"; then
  echo "$map is not in the linker's own words (a linker speaking the user's language wrote it):" \
       "link it with LC_ALL=C, as the build does" >&2
  exit 1
fi

# Each object of src by the name the map gives it: its path, and for an archive's member
# "lib<target>.a(<file>.o)" the object CMake compiled for <target>, from its folder
# CMakeFiles/<target>.dir/src/. Files of other folders (moc's, the system's) are no function of src,
# nor are objects whose source is gone (left by an earlier build). Only the top folder's targets
# are walked: the libraries of src are theirs.
find "$build/CMakeFiles" -mindepth 1 -maxdepth 1 -name '*.dir' -type d -print0 |
  while IFS= read -r -d '' dir; do
    [ ! -d "$dir/src" ] || find "$dir/src" -name '*.o'
  done | while IFS= read -r o; do
  rel=${o#*.dir/src/}
  [ -f "$root/src/${rel%.o}" ] && printf '%s\n' "$o"
done >"$work/objects"
# "SECTION<tab>SIZE<tab>REGION<tab>OBJECT<tab>SOURCE" for every section of an object of src.
BUILD="$build" OBJECTS="$work/objects" perl -F'\t' -lane '
  BEGIN {
    open my $f, "<", $ENV{OBJECTS} or die;
    while (my $o = <$f>) {
      chomp $o;
      my ($target, $rel) = $o =~ m{/CMakeFiles/([^/]+)\.dir/src/(.+)\.o$} or next;
      my ($member) = $o =~ m{([^/]+)$};
      $by_member{"$target\t$member"} = [$o, $rel];
      $by_path{$o} = [$o, $rel];
    }
  }
  my ($region, $section, $size, $file) = @F;
  my $hit;
  if ($file =~ m{(?:^|/)lib([^/]+)\.a\(([^()]+)\)$}) { $hit = $by_member{"$1\t$2"} }
  else {
    my $path = $file =~ m{^/} ? $file : "$ENV{BUILD}/$file";
    1 while $path =~ s{/\./}{/};
    $hit = $by_path{$path};
  }
  print join "\t", $section, $size, $region, @$hit if $hit;
' "$work/sections" >"$work/src_sections"

# Every source of src is in the program linked for this check, each function in a section of its
# own: a library left out of that link, or compiled with its functions in one section, would hide
# every function of it that nothing calls.
cut -f5 "$work/src_sections" | sort -u >"$work/linked"
sed -E 's|.*/CMakeFiles/[^/]+\.dir/src/||; s|\.o$||' "$work/objects" | sort -u >"$work/compiled"
comm -23 "$work/compiled" "$work/linked" | sed 's|^|src/|; s|$|: not in the program linked for this check (its library is missing from that link)|' >"$work/unseen"
# Every .cpp file of src is compiled, or lies in a folder of a program apart (left out, by rule).
(cd "$root/src" && find . -name CMakeLists.txt -printf '%h\n' | sed 's|^\.$||; s|^\./||') | sort -u >"$work/apart"
(cd "$root/src" && find . -name '*.cpp' | sed 's|^\./||') | sort >"$work/sources"
APART="$work/apart" perl -ne '
  BEGIN { open my $f, "<", $ENV{APART} or die; chomp(@apart = grep { /\S/ } <$f>) }
  chomp(my $file = $_);
  print "$file\n" if grep { index($file, "$_/") == 0 } @apart;
' "$work/sources" >"$work/left_out"
comm -23 "$work/sources" "$work/left_out" | comm -23 - "$work/compiled" |
  sed 's|^|src/|; s|$|: compiled into no library of src (nor in a folder with a CMakeLists.txt of its own)|' >>"$work/unseen"
awk -F'\t' '$1 == ".text" && $2 !~ /^0*$/ { print "src/" $5 ": compiled without a section of its own for each function" }' \
  "$work/src_sections" | sort -u >>"$work/unseen"
if [ -s "$work/left_out" ]; then
  echo "left out, as files of a program apart (a folder of src with a CMakeLists.txt of its own):"
  sed 's|^|  src/|' "$work/left_out"
fi
if [ -s "$work/unseen" ]; then
  cat "$work/unseen" >&2
  echo "the check cannot see every function of src: link every library of src into the program it reads, each compiled with -ffunction-sections" >&2
  exit 1
fi

# The function sections the linker dropped: "MANGLED[.clone]<tab>OBJECT<tab>SOURCE".
awk -F'\t' -v OFS='\t' '$3 == "D" && $1 ~ /^\.text\./ {
    # .text.NAME, or .text.unlikely.NAME for the cold part of one (startup, exit and hot alike).
    name = $1; sub(/^\.text\./, "", name); sub(/^(unlikely|startup|exit|hot)\./, "", name)
    print name, $4, $5
  }' "$work/src_sections" | sort -u >"$work/candidates"

# The names the programs hold, demangled, a clone's suffix dropped.
demangle() { c++filt | sed -E 's/ \[clone [^]]*\]//g'; }
for f in "$program" "$@"; do nm --defined-only "$f"; done | awk '{print $3}' | demangle | sort -u >"$work/kept"

# Drop weak (inline, template) symbols: read each object's symbol types.
cut -f2 "$work/candidates" | sort -u >"$work/cand_objects"
: >"$work/weak"
if [ -s "$work/cand_objects" ]; then
  xargs -d '\n' nm -A --defined-only <"$work/cand_objects" |
    perl -ne 'print "$1\t$2\n" if /^(.*):[0-9a-f]*\s+[WVu]\s+(\S+)$/' >"$work/weak"
fi

# Names inlined somewhere in their object, from the debug information: each inlined call names
# its function's abstract instance, which carries the linkage name itself, through the
# declaration it specifies, or through its concrete out-of-line instances.
# Only objects that hold a candidate left once the weak ones are passed over are read, several
# at once, and only the lines that matter reach the parser.
: >"$work/inlined"
: >"$work/no_debug"
awk -F'\t' 'NR == FNR { weak[$1 "\t" $2] = 1; next }
            { base = $1; sub(/\..*/, "", base); if (!((($2 "\t" base)) in weak)) print $2 }' \
  "$work/weak" "$work/candidates" | sort -u >"$work/dwarf_objects"
export work
inlined_in() {  # OBJECT: "OBJECT<tab>LINKAGE NAME" of every function inlined somewhere in it
  readelf --debug-dump=info "$1" 2>/dev/null |
    grep -E '^ <[0-9]+><|DW_AT_((MIPS_)?linkage_name|name|sp[e]cification|abstract_origin|inline)' |
    OBJ="$1" perl -ne '
      BEGIN { $any = 0 }
      if (/^ <\d+><([0-9a-f]+)>: Abbrev Number: \d+ \((\w+)\)/) { $die = hex $1; $tag{$die} = $2; $any = 1; next }
      next unless defined $die;
      if (/DW_AT_(?:MIPS_)?linkage_name\s*:.*?(\S+)\s*$/) { $link{$die} = $1 }
      elsif (/DW_AT_name\s*:.*?(\S+)\s*$/) { $name{$die} = $1 }
      elsif (/DW_AT_sp[e]cification\s*:\s*<0x([0-9a-f]+)>/) { $decl{$die} = hex $1 }  # the declaration it defines
      elsif (/DW_AT_abstract_origin\s*:\s*<0x([0-9a-f]+)>/) { $origin{$die} = hex $1 }
      # The inliner put it into a caller here (1: inlined, 3: declared inline and inlined), though
      # the copy may have left no code of its own (a call whose result the optimiser knew).
      elsif (/DW_AT_inline\s*:\s*([13])\b/) { $inl{$die} = 1 }
      END {
        unless ($any) { print STDERR "$ENV{OBJ}\n"; exit 0 }
        my %concrete;
        push @{$concrete{$origin{$_}}}, $_ for grep { $tag{$_} eq "DW_TAG_subprogram" } keys %origin;
        my %done;
        for my $d (keys %tag) {
          next unless ($tag{$d} eq "DW_TAG_inlined_subroutine" && defined $origin{$d}) || $inl{$d};
          my ($o, %seen) = ($origin{$d} // $d);
          $o = $origin{$o} while defined $origin{$o} && !$seen{$o}++;
          next if $done{$o}++;
          my @names = grep { defined } map { $link{$_} } $o, $decl{$o} // (), @{$concrete{$o} // []};
          # A function of the object alone (static, unnamed namespace) has no linkage name: its
          # plain name stands for it.
          my $plain = $name{$o} // $name{$decl{$o} // -1};
          @names = ("=$plain") if !@names && defined $plain;
          print "$ENV{OBJ}\t$_\n" for @names;
        }
      }
    '
}
export -f inlined_in
if [ -s "$work/dwarf_objects" ]; then
  xargs -d '\n' -n 1 -P 4 bash -c 'inlined_in "$1" >"$work/inl.$$.$RANDOM"' _ \
    <"$work/dwarf_objects" 2>"$work/no_debug"
  cat "$work"/inl.* >"$work/inlined" 2>/dev/null || true
fi

if [ -s "$work/no_debug" ]; then
  sed 's/^/no debug information in /' "$work/no_debug"
  echo "an inlined call cannot be told from none: build with -g or -g1 to run this check"
  exit 77
fi

# Every candidate with its demangled name (mangled names hold no tab, a clone suffix follows a dot).
cut -f1 "$work/candidates" | sed 's/\..*//' | demangle >"$work/cand_names"
cut -f2 "$work/inlined" | demangle | paste <(cut -f1 "$work/inlined") - >"$work/inlined_names"
paste "$work/candidates" "$work/cand_names" |
  WEAK="$work/weak" INLINED="$work/inlined_names" KEPT="$work/kept" perl -F'\t' -lane '
    BEGIN {
      for my $set (["weak", $ENV{WEAK}], ["inl", $ENV{INLINED}]) {
        open my $f, "<", $set->[1] or die;
        while (<$f>) { chomp; $set{$set->[0]}{$_} = 1 }
      }
      open my $k, "<", $ENV{KEPT} or die;
      while (<$k>) { chomp; $kept{$_} = 1 }
    }
    my ($mangled, $obj, $rel, $name) = @F;
    (my $base = $mangled) =~ s/\..*//;
    next if $kept{$name};
    next if $set{weak}{"$obj\t$base"};
    next if $set{inl}{"$obj\t$name"};
    # A function of its object alone is known to the debug information by its plain name.
    if ($base =~ /^_ZL|_GLOBAL__N_/ || $base !~ /^_Z/) {
      (my $plain = $name) =~ s/\(anonymous namespace\)//g;
      next if $plain =~ /([A-Za-z_~]\w*)(?:\[abi:\w+\])?\(/ && $set{inl}{"$obj\t=$1"};
    }
    # The standard library'"'"'s and Qt'"'"'s own functions that src instantiated or that a header of
    # theirs defines static: the function of src that needed them is reported if it is unused.
    next if $name =~ /^(?:void |bool |int )?(?:std|__gnu_cxx|Qt\w*|QTest|QtPrivate)::/;
    print "$rel\t$name";
  ' | sort -u >"$work/unused"

# Declarations marked as seams: a line "// seam: ..." right above a declaration (or at its end)
# marks the function it declares, or every function of the class or struct it declares. Printed
# as "Scope::name" where a class or namespace holds the declaration (the innermost), "name" where
# none does, and "Class::*" for a marked class.
find "$root/src" -name '*.h' -print0 | xargs -0 perl -ne '
  if ($ARGV ne ($file // "")) { $file = $ARGV; $marked = 0; @classes = (); $depth = 0 }
  my $line = $_;
  if ($line =~ m{^\s*//\s*seam:}) { $marked = 1; next }
  if ($line =~ m{^\s*//}) { next }
  my $mark = $marked || $line =~ m{//\s*seam:};
  $marked = 0;
  (my $code = $line) =~ s{//.*}{};
  if ($code =~ /^\s*namespace\s+(?:\w+::)*(\w+)\s*\{/) {
    push @classes, [$1, $depth];
  } elsif ($code =~ /^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)[^;]*$/) {
    push @classes, [$1, $depth];
    print "$1::*\n" if $mark;
  } elsif ($mark && $code =~ /([A-Za-z_~]\w*)\s*\(/) {
    print @classes ? "$classes[-1][0]::$1\n" : "$1\n";
  }
  $depth += () = $code =~ /\{/g;
  $depth -= () = $code =~ /\}/g;
  pop @classes while @classes && $depth <= $classes[-1][1] && $code =~ /\}/;
' | sort -u >"$work/seams"

# Each unused function, passed over when a seam mark covers it.
SEAMS="$work/seams" perl -F'\t' -lane '
  BEGIN {
    open my $f, "<", $ENV{SEAMS} or die;
    while (<$f>) { chomp; $seam{$_} = 1 }
  }
  my ($rel, $name) = @F;
  (my $plain = $name) =~ s/\(anonymous namespace\):://g;
  # The function'"'"'s own name and the scope just around it (its class, or its namespace).
  # An operator, which no mark names, is reported whatever the marks say.
  if (my ($scope, $fn) = $plain =~ /(?:(\w+)::)?([A-Za-z_~]\w*)(?:\[abi:\w+\])?\(/) {
    next if defined $scope ? $seam{"${scope}::$fn"} || $seam{"${scope}::*"} : $seam{$fn};
  }
  print "src/$rel: $name";
' "$work/unused" >"$work/report"

if [ -s "$work/report" ]; then
  # The standard string by its short name.
  sed -E 's/std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >/std::string/g;
          s/\[abi:cxx11\]//g' "$work/report" >&2
  echo "$(wc -l <"$work/report") function(s) of src that nothing in the program calls: remove them," \
       "or mark a test seam's declaration with a comment \"// seam: ...\" above it" >&2
  exit 1
fi
echo "every function of src is called by the program, or is a marked seam ($(wc -l <"$work/linked") files of src seen)"
