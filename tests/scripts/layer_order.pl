# The layer order docs/ARCHITECTURE.md gives on its line "Layers, lowest first: a < b, c < d ...",
# for the layer tests: each layer's rank (layers of one rank stand beside each other), and the
# layer a path relative to src belongs to, the longest layer name that is a prefix of it by folders.
use strict;
use warnings;

our (%rank, @layers);

sub read_order {
  my ($order) = @_;
  my $r = 0;
  for my $group (split /</, $order) {
    for my $name (split /,/, $group) {
      $name =~ s/[\s`]//g;
      next if $name eq "";
      $rank{$name} = $r;
      push @layers, $name;
    }
    $r++;
  }
}

sub layer_of {
  my ($rel) = @_;
  my $best;
  for my $l (@layers) {
    next unless $rel eq $l || index($rel, "$l/") == 0;
    $best = $l if !defined $best || length $l > length $best;
  }
  return $best;
}

1;
