# The ring rel file of the first kind is the full device: the failed write removes the three A1C1
# files, so that none is left cut short.
ln -s /dev/full a1c1-rel-society.txt
