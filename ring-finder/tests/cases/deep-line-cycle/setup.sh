# A line of descent of 200,000 generations whose last individual is the mother of 200001, who is
# the father and the son of 200002: the cycle lies at the bottom of the line.
{
    echo 200002
    awk 'BEGIN { for (i = 1; i <= 200000; ++i) print i, "m", i - 1, 0, "A a 0 0" }'
    echo "200001 m 200002 200000 A a 0 0"
    echo "200002 m 200001 0 A a 0 0"
} > society.txt
printf '0\n' > marriages.txt
