# A couple with 4000 children, each married to someone from outside: the junction lists of every
# two of the children, read by the searches of two and three marriages, hold 16 million entries,
# more than the memory limit holds. The A1C1 files, without rings, are written before.
{
    echo 8002
    echo "1 m 0 0 A a 0 0"
    echo "2 f 0 0 A a 0 0"
    seq 3 4002 | sed 's/.*/& m 1 2 A a 0 0/'
    seq 4003 8002 | sed 's/.*/& f 0 0 A a 0 0/'
} > society.txt
{ echo 4000; seq 3 4002 | awk '{ print $1, $1 + 4000, 0 }'; } > marriages.txt
