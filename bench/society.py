"""Individuals and marriages of a generated society, and the writing of its two files."""
import os
import random


class Person:
    __slots__ = ('number', 'gender', 'generation', 'village', 'father', 'mother', 'spouse')

    def __init__(self, number, gender, generation, village, father=0, mother=0):
        self.number = number
        self.gender = gender
        self.generation = generation
        self.village = village
        self.father = father
        self.mother = mother
        self.spouse = None


class Society:
    """People numbered 1 to N in file order, parents before children; weddings as (husband, wife)."""

    def __init__(self):
        self.people = {}
        self.weddings = []

    def add(self, gender, generation, village, father=0, mother=0):
        p = Person(len(self.people) + 1, gender, generation, village, father, mother)
        self.people[p.number] = p
        return p

    def marry(self, man, woman):
        man.spouse, woman.spouse = woman, man
        self.weddings.append((man.number, woman.number))


def life_dates(society, seed, first_year):
    """Birth and death values of each person; the last generation is still alive (death 0)."""
    rng = random.Random(seed + 1)
    last = max((p.generation for p in society.people.values()), default=0)
    dates = []
    for p in society.people.values():
        birth = first_year + 25 * p.generation + rng.randrange(10)
        death = birth + 40 + rng.randrange(45) if p.generation < last else 0
        dates.append((birth, death))
    return dates


def write(society, seed, outdir, name, copies=1, first_year=1850):
    """Writes OUTDIR/society-NAME.txt and OUTDIR/marriages-NAME.txt. Copies stand side by side,
    copy k with every number raised by k times the size of one copy."""
    dates = life_dates(society, seed, first_year)
    size = len(society.people)
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, 'society-%s.txt' % name), 'w') as out:
        out.write('%d\n' % (size * copies))
        for shift in range(0, size * copies, size):
            for p, (birth, death) in zip(society.people.values(), dates):
                out.write('%d %s %d %d V%02d L%d %d %d\n' % (
                    p.number + shift, p.gender, p.father and p.father + shift, p.mother and p.mother + shift,
                    p.village % 100, p.village % 1000, birth, death))
    with open(os.path.join(outdir, 'marriages-%s.txt' % name), 'w') as out:
        out.write('%d\n' % (len(society.weddings) * copies))
        for shift in range(0, size * copies, size):
            for husband, wife in society.weddings:
                out.write('%d %d 0\n' % (husband + shift, wife + shift))
