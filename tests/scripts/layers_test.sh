#!/usr/bin/env bash
# Fails when code of src runs up the layer order that docs/ARCHITECTURE.md gives on its line
# "Layers, lowest first: a < b, c < d ...": a layer is a folder of src of its own, and a file
# belongs to the folder of src it lies in; an order that names a folder within a folder is refused.
#  - Includes: a file includes its own layer's headers and those of the layers below it, never one
#    above it nor one beside it (of the same rank), however the include is written ("main/x.h",
#    <main/x.h>, a path that climbs out of its folder, "../main/x.h", or one that climbs back,
#    "link/../main/x.h"); the path is resolved as the compiler resolves it.
#  - Calls: a function or method is named (called, or taken by address or member pointer) only in
#    the layer that defines it and the layers above it, so that a declaration standing low does
#    not let a call run up to a definition above. A function is defined in the layer of the .cpp
#    file that holds its body; one defined in several layers counts from the lowest, and one
#    declared virtual is reached through its class and may be defined anywhere above it.
#  - Qt: only the Qt backend includes it, and only the program's entry point picks the backend.
# Usage: layers_test.sh REPO_ROOT
set -euo pipefail
root=$(cd "${1:?repository root}" && pwd)
order=$(sed -n 's/^Layers, lowest first: //p' "$root/docs/ARCHITECTURE.md")
[ -n "$order" ] || { echo "no layer order in docs/ARCHITECTURE.md" >&2; exit 1; }

fail=0
ORDER="$order" SRC="$root/src" perl -I"$(dirname "${BASH_SOURCE[0]}")" -e '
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
