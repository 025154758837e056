# The ring rel file of the first kind is the full device.
ln -s /dev/full a1c1-rel-society.txt
