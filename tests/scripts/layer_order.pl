# The layer order docs/ARCHITECTURE.md gives on its line "Layers, lowest first: a < b, c < d ...",
# for the layer tests: each layer's rank (layers of one rank stand beside each other), and the
# layer a path relative to src belongs to, the folder of src it lies in. Every layer is a folder of
# src of its own: a name with a folder within a folder is refused, so the tree shows the layers.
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
      die "layer $name is a folder within a folder: every layer is a folder of src\n"
        if $name =~ m{/};
      $rank{$name} = $r;
      push @layers, $name;
    }
    $r++;
  }
}

sub layer_of {
  my ($rel) = @_;
  my ($top) = split m{/}, $rel;
  return defined $top && exists $rank{$top} ? $top : undef;
}

1;
