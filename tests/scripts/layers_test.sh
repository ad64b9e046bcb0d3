#!/usr/bin/env bash
# Fails when code of src runs up the layer order that docs/ARCHITECTURE.md gives on its line
# "Layers, lowest first: a < b, c < d ...": a layer is a folder of src of its own, and a file
# belongs to the folder of src it lies in; an order that names a folder within a folder is refused.
#  - Includes: a file includes its own layer's headers and those of the layers below it, never one
#    above it nor one beside it (of the same rank), however the include is written ("main/x.h",
#    <main/x.h>, a path that climbs out of its folder, "../main/x.h", or one that climbs back,
#    "link/../main/x.h"); the path is resolved as the compiler resolves it. Given the build folder,
#    what each object of src was compiled from is judged as well, read from the compiler's
#    dependency files (*.o.d): every header of src the compiler included, however the source
#    named it (a macro, "#define H "main/x.h"" then "#include H"), must be of the object's layer or
#    below, and no object but the Qt backend's and the entry point's includes Qt. An include
#    composed by a macro in a header is refused outright (the header is judged only where it is
#    compiled, which may be a layer above it), and in a .cpp file when no build folder is given.
#  - Calls: a function or method is named (called, or taken by address or member pointer) only in
#    the layer that defines it and the layers above it, so that a declaration standing low does
#    not let a call run up to a definition above. A function is defined in the layer of the .cpp
#    file that holds its body; one defined in several layers counts from the lowest, and one
#    declared virtual is reached through its class and may be defined anywhere above it.
#  - Qt: only the Qt backend includes it, and only the program's entry point picks the backend.
# Usage: layers_test.sh REPO_ROOT [BUILD_DIR]; NINJA names the ninja program of a Ninja build.
set -euo pipefail
export LC_ALL=C
root=$(cd "${1:?repository root}" && pwd)
build=
if [ -n "${2:-}" ]; then build=$(cd "$2" && pwd); fi
order=$(sed -n 's/^Layers, lowest first: //p' "$root/docs/ARCHITECTURE.md")
[ -n "$order" ] || { echo "no layer order in docs/ARCHITECTURE.md" >&2; exit 1; }

fail=0
ORDER="$order" SRC="$root/src" BUILD="$build" perl -I"$(dirname "${BASH_SOURCE[0]}")" -e '
use strict;
use warnings;
use File::Find;

my $src = $ENV{SRC};
require "layer_order.pl";
read_order($ENV{ORDER});
our (%rank, @layers);
my $fail = 0;

# A path with "." and ".." taken out, as the file system reads it (no links in src).
sub normal {
  my ($p) = @_;
  my @out;
  for my $part (split m{/}, $p) {
    next if $part eq "" || $part eq ".";
    if ($part eq "..") { pop @out; next; }
    push @out, $part;
  }
  return ($p =~ m{^/} ? "/" : "") . join("/", @out);
}

my @files;
find({wanted => sub { push @files, $File::Find::name if /\.(cpp|h)$/ }, no_chdir => 1}, $src);
@files = sort @files;
my (%layerof, %text);
for my $file (@files) {
  (my $rel = $file) =~ s{^\Q$src\E/}{};
  my $layer = layer_of($rel);
  if (!defined $layer) {
    my ($top) = split m{/}, $rel;
    print STDERR "src/$top has no place in the layer order\n";
    $fail = 1;
    next;
  }
  $layerof{$file} = $layer;
  open my $fh, "<", $file or die "$file: $!";
  local $/;
  $text{$file} = <$fh>;
  close $fh;
}

# ---- Includes ----
for my $file (grep { $layerof{$_} } @files) {
  (my $rel = $file) =~ s{^\Q$src\E/}{};
  my $from = $layerof{$file};
  my $dir = $file =~ s{/[^/]*$}{}r;
  my $n = 0;
  for my $line (split /\n/, $text{$file}) {
    $n++;
    # An include the preprocessor composes: the header holding it is refused (what compiles it
    # may stand above it), the .cpp file is judged by what the compiler included.
    if ($line =~ /^\s*#\s*include\s*([A-Za-z_]\w*)/) {
      if ($file =~ /\.h$/ || $ENV{BUILD} eq "") {
        my $why = $file =~ /\.h$/ ? "a header names its includes as paths"
                                   : "judged only from the build\x27s dependency files";
        print STDERR "src/$rel:$n includes $1, a path composed by a macro: $why\n";
        $fail = 1;
      }
      next;
    }
    next unless $line =~ /^\s*#\s*include\s*([<"])([^>"]+)[>"]/;
    my ($quote, $path) = ($1, $2);
    my ($top) = split m{/}, normal($path);
    # A system header, or one of the folder itself named without a folder.
    next unless $path =~ m{/} && ($quote eq q(") || exists $rank{$top} || $path =~ m{(^|/)\.\.?/});
    my $target;
    my $beside = normal("$dir/$path");
    if ($quote eq q(") && -e $beside) {
      $target = $beside;
    } else {
      $target = normal("$src/$path");
    }
    my $to = index($target, "$src/") == 0 ? layer_of(substr($target, length("$src/"))) : undef;
    if (!defined $to) {
      print STDERR "src/$rel:$n includes $path, outside every layer\n";
      $fail = 1;
    } elsif ($to ne $from && $rank{$to} >= $rank{$from}) {
      my $shown = substr($target, length("$src/"));
      print STDERR "src/$rel:$n: $from includes $shown, not below it\n";
      $fail = 1;
    }
  }
}

# ---- What the compiler included ----
# Each object of src (BUILD/CMakeFiles/<target>.dir/src/<path>.o, its source src/<path>, the
# targets of the top folder being the libraries of src) with every file the compiler read for it,
# where the build tool keeps that list: a Makefile build leaves the dependency file of the
# compiler beside the object (a make rule: a blank or "#" escaped by a backslash, "$" doubled,
# lines continued by a backslash, paths relative to the build folder); Ninja reads that file into
# its log and deletes it, and "ninja -t deps" gives the list back (one path a line, indented,
# under "OBJECT: #deps"). Only the CMakeFiles folder of the top folder is walked: other tests
# make and remove folders of their own in the build folder as this runs.
if ($ENV{BUILD} ne "") {
  my $build = $ENV{BUILD};
  my %lists;  # object (relative to the build folder, or absolute) -> [paths the compiler read]
  if (-e "$build/build.ninja") {
    open my $nj, "-|", $ENV{NINJA} || "ninja", "-C", $build, "-t", "deps" or die "ninja: $!";
    my $obj;
    while (my $line = <$nj>) {
      chomp $line;
      if ($line =~ /^(\S.*): #deps \d+/) { $obj = $1; $lists{$obj} = []; next; }
      if ($line =~ /^\s+(\S.*?)\s*$/ && defined $obj) { push @{$lists{$obj}}, $1; next; }
      undef $obj;
    }
    close $nj or die "ninja -t deps failed in $build\n";
  } elsif (opendir my $top, "$build/CMakeFiles") {
    my @dirs = map { "$build/CMakeFiles/$_/src" } grep { /\.dir$/ } readdir $top;
    closedir $top;
    my @deps;
    @dirs = grep { -d } @dirs;
    find({wanted => sub { push @deps, $File::Find::name if m{\.o\.d$} }, no_chdir => 1}, @dirs) if @dirs;
    for my $dep (@deps) {
      open my $fh, "<", $dep or die "$dep: $!";
      my $text = do { local $/; <$fh> };
      close $fh;
      $text =~ s/\\\n/ /g;
      $text =~ s/^[^:]*?[^\\]:\s//s;  # the target before the first unescaped colon and blank
      (my $obj = $dep) =~ s/\.d$//;
      $lists{$obj} = [map { s/\\([ #])/$1/gr =~ s/\$\$/\$/gr } $text =~ /((?:\\.|[^\s\\])+)/g];
    }
  }
  my $objects = 0;
  for my $obj (sort keys %lists) {
    my $abs_obj = $obj =~ m{^/} ? $obj : "$build/$obj";
    my $rel = $abs_obj =~ m{^\Q$build\E/CMakeFiles/[^/]+\.dir/src/(.+)\.o$} ? $1 : next;
    my $source = "$src/$rel";
    next unless exists $layerof{$source};  # left by an earlier build, or of no layer
    my $from = $layerof{$source};
    $objects++;
    my %seen;
    for my $path (@{$lists{$obj}}) {
      my $abs = normal($path =~ m{^/} ? $path : "$build/$path");
      next if $seen{$abs}++;
      if (index($abs, "$src/") != 0) {
        # Qt, by the folder its headers are installed in.
        if ($abs =~ m{/qt[56]?/Qt\w*/|/Qt\w+\.framework/} &&
            $rel !~ m{^platform/qt/} && $rel ne "app/main.cpp") {
          print STDERR "src/$rel includes Qt ($abs), as compiled\n";
          $fail = 1;
        }
        next;
      }
      my $target = substr($abs, length("$src/"));
      my $to = layer_of($target);
      if (!defined $to) {
        print STDERR "src/$rel includes src/$target, outside every layer, as compiled\n";
        $fail = 1;
      } elsif ($to ne $from && $rank{$to} >= $rank{$from}) {
        print STDERR "src/$rel: $from includes $target, not below it, as compiled\n";
        $fail = 1;
      }
    }
  }
  if (!$objects) {
    print STDERR "no dependency list of an object of src under $build (neither the compiler\x27s " .
                 "dependency files nor ninja\x27s log): build first\n";
    $fail = 1;
  }
}

# ---- Calls ----
# The code alone: comments, string and character literals blanked, lines kept.
sub code_of {
  my ($t) = @_;
  $t =~ s{/\*.*?\*/}{ my $c = $&; $c =~ s/[^\n]//g; $c }gse;
  $t =~ s{//[^\n]*}{}g;
  $t =~ s{"(?:\\.|[^"\\\n])*"}{""}g;
  $t =~ s{'"'"'(?:\\.|[^'"'"'\\\n])*'"'"'}{0}g;
  return $t;
}
# A line that declares a function or method, or opens its definition: a type, the name, "(".
my $decl = qr/^\s*(?!(?:return|else|do|throw|case|new|delete)\b)[A-Za-z_][\w:<>,\s\*&]*?[\s\*&](\w+)\s*\(/;
my (%defs, %virtual, %field, %local);
for my $file (grep { $layerof{$_} } @files) {
  my $layer = $layerof{$file};
  my $code = code_of($text{$file});
  if ($file =~ /\.h$/) {
    $virtual{$1} = 1 while $code =~ /\bvirtual\b[^;{(]*?\b(\w+)\s*\(/g;
    # Data members (the accessor in a table row, a handler pointer): x.Control(f) calls the field.
    # Methods defined in the class body are defined in the header layer.
    for my $line (split /\n/, $code) {
      if (my ($name) = $line =~ /$decl/) {
        $defs{$name}{$layer} = 1 if $line =~ /\{/;
        next;
      }
      next unless $line =~ /^\s+[A-Za-z_][\w:<>,\s\*&]*?\s(\w+)\s*(?:=[^;(]*|\{[^;(]*\})?;\s*$/;
      my $r = $rank{$layer};
      $field{$1} = $r if !defined $field{$1} || $r < $field{$1};
    }
    next;
  }
  # Functions defined at the top level of a .cpp file, outside an unnamed namespace and not
  # static: their bodies start on a line of their own at the first column.
  my @raw = split /\n/, $text{$file};
  my @lines = split /\n/, $code;
  my @ns;
  for my $i (0 .. $#lines) {
    my $line = $lines[$i];
    my $raw = $raw[$i] // "";
    if ($line =~ /^namespace\s*([\w:]*)\s*\{\s*$/) { push @ns, $1; next; }
    if ($raw =~ m{^\}\s*//\s*namespace\b}) { pop @ns; next; }
    next if $line =~ /^(using|typedef|return|extern)\b/ || $line =~ /;\s*$/;
    next unless $line =~ /^(?:template\s*<[^>]*>\s*)?[A-Za-z_][\w:<>,\s\*&]*?\b((?:\w+::)*)(~?\w+)\s*\(/;
    my $name = $2;
    next if $name =~ /^~/ || $name eq "operator" || $name eq "main";
    # A function of the file alone (an unnamed namespace, static) is called only there.
    if ((grep { $_ eq "" } @ns) || $line =~ /^static\b/) {
      $local{$file}{$name} = 1;
      next;
    }
    $defs{$name}{$layer} = 1;
  }
}
my %lowest;
for my $name (keys %defs) {
  my ($min) = sort { $a <=> $b } map { $rank{$_} } keys %{$defs{$name}};
  $lowest{$name} = $min;
}
for my $file (grep { $layerof{$_} } @files) {
  (my $rel = $file) =~ s{^\Q$src\E/}{};
  my $from = $layerof{$file};
  my $n = 0;
  my $header = $file =~ /\.h$/;
  for my $line (split /\n/, code_of($text{$file})) {
    $n++;
    next if $line =~ /^\s*#/;
    # A header declares the methods of its classes; some are defined above it. A declaration
    # names no call; a body on the same line may.
    $line = $line =~ /\{/ ? substr($line, index($line, "{")) : "" if $header && $line =~ /$decl/;
    while ($line =~ /(\.|->)?(&\s*(?:\w+\s*::\s*)+)?\b([A-Za-z_]\w*)\b(\s*\()?/g) {
      my ($member, $pre, $name, $call) = ($1, $2, $3, $4);
      next unless defined $pre || defined $call;
      next unless exists $lowest{$name} && !$virtual{$name} && !$local{$file}{$name};
      next unless $lowest{$name} > $rank{$from};
      next if defined $member && defined $field{$name} && $field{$name} <= $rank{$from};
      my $where = join ", ", sort keys %{$defs{$name}};
      print STDERR "src/$rel:$n: $from names $name, defined in $where above it\n";
      $fail = 1;
    }
  }
}
exit $fail;
' || fail=1

# The Qt backend sits above the rest of the platform; only the program's entry point picks it.
while IFS= read -r file; do
  case "$file" in
    "$root"/src/platform/qt/*|"$root"/src/app/main.cpp) ;;
    *) echo "${file#"$root"/} uses the Qt backend or Qt" >&2; fail=1 ;;
  esac
done < <(grep -rlE '^#include (<Q|"platform/qt/)' "$root/src")

[ "$fail" -eq 0 ] && echo "every include and every call runs down the layers"
exit "$fail"
