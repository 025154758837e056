# A line of descent of 200,000 generations (each individual the son of the one before), a second
# son 200001 of the first, and two spouses from outside: the bottom of the line and 200001 have
# the first as a junction, so the junctions and the descent paths are sought down the whole line.
{
    echo 200003
    awk 'BEGIN { for (i = 1; i <= 200000; ++i) print i, "m", i - 1, 0, "A a 0 0" }'
    echo "200001 m 1 0 A a 0 0"
    echo "200002 f 0 0 A a 0 0"
    echo "200003 f 0 0 A a 0 0"
} > society.txt
printf '2\n200000 200002 0\n200001 200003 0\n' > marriages.txt
