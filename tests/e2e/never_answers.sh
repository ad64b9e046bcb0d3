#!/bin/sh
# Stands for a program that no longer answers (its script runner cannot end the run): the test of
# what run_e2e.sh says when the entry's time runs out on it.
exec sleep 600
