# A couple with 3000 children: nine million junction entries, more than the memory limit holds.
{ echo 3002; echo "1 m 0 0 A a 0 0"; echo "2 f 0 0 A a 0 0"; seq 3 3002 | sed 's/.*/& m 1 2 A a 0 0/'; } > society.txt
echo 0 > marriages.txt
