"""The same first-cousin marriage listed N times: pairs and triples of one record close no
ring, but a search that tries them all costs N cubed."""
from society import Society


def build(n):
    society = Society()
    grandfather = society.add('m', 0, 0)
    grandmother = society.add('f', 0, 0)
    son = society.add('m', 1, 0, grandfather.number, grandmother.number)
    daughter = society.add('f', 1, 0, grandfather.number, grandmother.number)
    in_law = society.add('f', 1, 0)
    husband = society.add('m', 2, 0, son.number, in_law.number)
    wife = society.add('f', 2, 0, 0, daughter.number)
    for _ in range(n):
        society.marry(husband, wife)
    return society
