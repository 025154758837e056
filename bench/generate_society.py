#!/usr/bin/env python3
"""Writes a synthetic endogamous society and its marriages, the same for the same seed.

Usage: generate_society.py N SEED OUTDIR
Writes OUTDIR/society-N.txt and OUTDIR/marriages-N.txt: N individuals in four generations,
grouped in villages that mostly marry among themselves, some cousins and some pairs of
siblings marrying pairs of siblings; about one marriage for every three individuals.
Individual numbers run from 1 to N, parents always before their children.
"""
import os
import random
import sys

GENERATIONS = 4
VILLAGE_PEOPLE = 120         # individuals of one village in one generation
MARRY_IN_VILLAGE = 0.8       # chance that a spouse comes from the same village
MARRY_COUSIN = 0.06          # chance that a man marries a cousin when he has one
SIBLING_EXCHANGE = 0.05      # chance that the siblings of a couple marry each other too
MARRIED_SHARE = 2.0 / 3.0    # two spouses per marriage and one marriage per three individuals


class Person:
    def __init__(self, number, gender, generation, village, father=0, mother=0):
        self.number = number
        self.gender = gender
        self.generation = generation
        self.village = village
        self.father = father
        self.mother = mother
        self.spouse = None


def generation_sizes(n):
    weights = [1.0 + 0.1 * g for g in range(GENERATIONS)]
    sizes = [int(n * w / sum(weights)) for w in weights]
    sizes[-1] += n - sum(sizes)
    return sizes


def grandparents(p, people):
    result = set()
    for parent in (p.father, p.mother):
        if parent:
            q = people[parent]
            result.update(x for x in (q.father, q.mother) if x)
    return result


def marry_generation(rng, generation, people, weddings):
    """Marries about MARRIED_SHARE of one generation, men with women."""
    men = [p for p in generation if p.gender == 'm']
    women = [p for p in generation if p.gender == 'f']
    rng.shuffle(men)
    wanted = int(len(generation) * MARRIED_SHARE / 2)
    free_women = {p.number: p for p in women}
    by_village = {}
    for w in women:
        by_village.setdefault(w.village, []).append(w)

    def take(woman, man):
        del free_women[woman.number]
        man.spouse, woman.spouse = woman, man
        weddings.append((man.number, woman.number))

    def pick(pool):
        pool = [w for w in pool if w.number in free_women]
        return rng.choice(pool) if pool else None

    for man in men:
        if len(weddings) >= wanted or not free_women:
            break
        if man.spouse:
            continue
        woman = None
        ancestors = grandparents(man, people)
        if ancestors and rng.random() < MARRY_COUSIN:
            woman = pick([w for w in women if grandparents(w, people) & ancestors
                          and w.father != man.father])
        if woman is None and rng.random() < MARRY_IN_VILLAGE:
            woman = pick(by_village.get(man.village, []))
        if woman is None:
            woman = pick(list(free_women.values()))
        if woman is None:
            break
        take(woman, man)
        if man.father and woman.father and rng.random() < SIBLING_EXCHANGE:
            # his sister marries her brother
            sister = pick([w for w in women if w.father == man.father and w is not woman])
            brother = next((m for m in men if m.father == woman.father and m is not man and not m.spouse), None)
            if sister and brother and len(weddings) < wanted:
                take(sister, brother)


def build(n, seed):
    rng = random.Random(seed)
    sizes = generation_sizes(n)
    people = {}
    all_weddings = []
    previous_couples = []
    number = 0
    for g, size in enumerate(sizes):
        generation = []
        for _ in range(size):
            number += 1
            gender = rng.choice('mf')
            if previous_couples:
                father, mother = rng.choice(previous_couples)
                village = people[father].village if rng.random() < 0.5 else people[mother].village
                p = Person(number, gender, g, village, father, mother)
            else:
                p = Person(number, gender, g, rng.randrange(max(1, size // VILLAGE_PEOPLE)))
            people[number] = p
            generation.append(p)
        weddings = []
        marry_generation(rng, generation, people, weddings)
        all_weddings.extend(weddings)
        previous_couples = weddings
    return people, all_weddings


def write(n, seed, outdir):
    people, weddings = build(n, seed)
    rng = random.Random(seed + 1)
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, 'society-%d.txt' % n), 'w') as out:
        out.write('%d\n' % len(people))
        for p in people.values():
            birth = 1850 + 25 * p.generation + rng.randrange(10)
            death = birth + 40 + rng.randrange(45) if p.generation < GENERATIONS - 1 else 0
            out.write('%d %s %d %d V%02d L%d %d %d\n' % (p.number, p.gender, p.father, p.mother,
                                                        p.village % 100, p.village, birth, death))
    with open(os.path.join(outdir, 'marriages-%d.txt' % n), 'w') as out:
        out.write('%d\n' % len(weddings))
        for husband, wife in weddings:
            out.write('%d %d 0\n' % (husband, wife))


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: generate_society.py N SEED OUTDIR')
    write(int(sys.argv[1]), int(sys.argv[2]), sys.argv[3])


if __name__ == '__main__':
    main()
