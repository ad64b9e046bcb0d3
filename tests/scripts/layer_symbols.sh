#!/usr/bin/env bash
# Fails when compiled code of src reaches up the layer order that docs/ARCHITECTURE.md gives on its
# line "Layers, lowest first: ...", read from what the compiler produced rather than from names in
# the source: every symbol an object of src leaves undefined (a call, a function's address taken,
# passed as a callback or held in a std::function, a template instance, a variable, a vtable or
# typeinfo, a reference declared weak) must be defined by an object of the same layer or of a
# layer below it. However the reference is written (a macro, explicit template arguments, a name a
# lower layer also uses, a name some header declares virtual), the object names the very symbol it
# needs.
#  - An object's layer is its source file's: build/CMakeFiles/<target>.dir/src/<path>.cpp.o holds
#    src/<path>.cpp. Objects whose source is gone (left by an earlier build) are passed over.
#  - A symbol defined weak (an inline function, a template instance, a vtable or guard of a class
#    without an out-of-line key function) is emitted by every object that uses it; it counts as
#    defined in the lowest layer that emits it. A symbol no object of src defines (the standard
#    library's, Qt's, a sanitizer's) is no layer's.
#  - A virtual method defined above its class (the link's listener) leaves no symbol in the caller:
#    the call goes through the object's vtable, which only the layer that builds the object names.
#  - Typeinfo is passed over: a dynamic_cast, a catch or a sanitizer's check of a virtual call
#    names it, and naming a class at all needs its header, which the include scan keeps in order.
#  - What no object holds, an inline body of a header that only upper layers compile, is left to
#    the name scan of layers_test.sh.
# Usage: layer_symbols.sh REPO_ROOT BUILD_DIR
set -euo pipefail
# The tools' words and the order of sort as the script reads them, whatever the user's language.
export LC_ALL=C
root=$(cd "${1:?repository root}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
order=$(sed -n 's/^Layers, lowest first: //p' "$root/docs/ARCHITECTURE.md")
[ -n "$order" ] || { echo "no layer order in docs/ARCHITECTURE.md" >&2; exit 1; }

list=$(mktemp)
trap 'rm -f "$list"' EXIT
# Each object of src with the source path it was compiled from.
find "$build/CMakeFiles" -path '*.dir/src/*' -name '*.o' | sort | while IFS= read -r obj; do
  rel=${obj#*.dir/src/}
  rel=${rel%.o}
  [ -f "$root/src/$rel" ] || continue
  printf '%s\t%s\n' "$rel" "$obj"
done >"$list"
[ -s "$list" ] || { echo "no object of src under $build: build first" >&2; exit 1; }

ORDER="$order" LIST="$list" perl -I"$(dirname "${BASH_SOURCE[0]}")" -e '
use strict;
use warnings;

require "layer_order.pl";
read_order($ENV{ORDER});
our (%rank, @layers);
my $fail = 0;

my (%layer_at, @order, %undefined, %defined);  # %defined: symbol -> layer -> 1
open my $lf, "<", $ENV{LIST} or die;
while (my $entry = <$lf>) {
  chomp $entry;
  my ($rel, $obj) = split /\t/, $entry;
  my $layer = layer_of($rel);
  if (!defined $layer) {
    print STDERR "src/$rel has no place in the layer order\n";
    $fail = 1;
    next;
  }
  $layer_at{$obj} = [$rel, $layer];
  push @order, $obj;
  $undefined{$obj} = [];
}
close $lf;
# One nm over every object, each line led by its object: "OBJ:ADDRESS TYPE NAME" for a
# definition, "OBJ:  TYPE NAME" (blanks for the address) for an undefined symbol.
if (@order) {
  open my $nm, "-|", "nm", "-g", "-A", @order or die "nm: $!";
  while (<$nm>) {
    next unless /^(.*?\.o):(\S*)\s+([A-Za-z])\s+(\S+)$/;
    my ($obj, $address, $type, $sym) = ($1, $2, $3, $4);
    next unless $layer_at{$obj};
    if ($address eq "") {
      # Undefined: "U", or a weak reference ("w", "v": declared weak, zero where no object
      # defines it), which reaches up the layers as much as a strong one.
      push @{$undefined{$obj}}, $sym if $type =~ /^[Uwv]$/;
    } else {
      $defined{$sym}{$layer_at{$obj}[1]} = 1;
    }
  }
  close $nm or die "nm failed";
}
my @objects = map { [@{$layer_at{$_}}, $undefined{$_}] } @order;

for my $o (@objects) {
  my ($rel, $layer, $undefined) = @$o;
  my $mine = $rank{$layer};
  for my $sym (@$undefined) {
    # Typeinfo: a dynamic_cast, a catch, or the check of a virtual call that a sanitizer adds
    # names it; naming a class needs its header, which the include scan keeps to the layers below.
    next if $sym =~ /^_ZT[IS]/;
    next unless $defined{$sym};
    my @where = keys %{$defined{$sym}};
    # Defined in the layer itself or below it: in order.
    next if grep { $_ eq $layer || $rank{$_} < $mine } @where;
    my $name = `c++filt -- \Q$sym\E`;
    chomp $name;
    print STDERR "src/$rel: $layer uses $name, defined in " . join(", ", sort @where) . ", not below it\n";
    $fail = 1;
  }
}
exit $fail;
' || { echo "an object of src reaches up the layers" >&2; exit 1; }
echo "every object of src reaches only its own layer and those below it"
