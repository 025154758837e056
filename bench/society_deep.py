"""Deep society: many generations of a few narrow houses, like a royal or village genealogy.

Each generation marries within itself: a man marries a cousin (a common grandparent or
great-grandparent) when he has one and chance says so, else a woman of his own or a neighbouring
house, or a woman from outside who has no parents in the file; women left over marry men from
outside. Some men marry a second time and have children with both wives. The next generation's
children are spread at random over the couples, so lines die out and the same ancestors are
reached by several lines; children belong to their father's house.
"""
import random

from society import Society

GENERATIONS = 180
HOUSE_PEOPLE = 8          # individuals of one house in one generation
MARRIED_SHARE = 0.7       # chance that a man or a woman of the family marries
MARRY_COUSIN = 0.1
MARRY_OUTSIDER = 0.7
REMARRY = 0.1


def close_ancestors(p, people, depth=3):
    """Ancestors up to great-grandparents."""
    result, layer = set(), {p.number}
    for _ in range(depth):
        layer = {x for q in layer for x in (people[q].father, people[q].mother) if x}
        result |= layer
    return result


class Generation:
    def __init__(self, rng, society, members, houses):
        self.rng = rng
        self.society = society
        self.houses = houses
        self.couples = []
        self.free_women = {p.number: p for p in members if p.gender == 'f'}

    def newcomer(self, gender, house, generation):
        return self.society.add(gender, generation, house)

    def wed(self, man, woman):
        self.free_women.pop(woman.number, None)
        self.society.marry(man, woman)
        self.couples.append((man.number, woman.number))

    def pick(self, pool):
        pool = [w for w in pool if w.number in self.free_women]
        return self.rng.choice(pool) if pool else None

    def cousin_of(self, man):
        mine = close_ancestors(man, self.society.people)
        if not mine:
            return None
        people = self.society.people
        return self.pick([w for w in self.free_women.values()
                          if w.father != man.father and w.mother != man.mother
                          and close_ancestors(w, people) & mine])

    def neighbour_of(self, man):
        near = {(man.village + d) % self.houses for d in (-1, 0, 1)}
        return self.pick([w for w in self.free_women.values() if w.village in near])

    def wife_for(self, man, cousins, outsiders, room):
        wife = self.cousin_of(man) if self.rng.random() < cousins else None
        if wife is None and self.rng.random() >= outsiders:
            wife = self.neighbour_of(man)
        if wife is None and room():
            wife = self.newcomer('f', man.village, man.generation)
        return wife


def build(n, seed, generations, cousins, outsiders, remarriages):
    rng = random.Random(seed)
    society = Society()

    def room():
        return len(society.people) < n

    per_generation = n / generations
    houses = max(1, round(per_generation / HOUSE_PEOPLE))
    born = max(2, round(per_generation / 1.5))
    parents = []
    g = 0
    while room():
        first = len(society.people)
        members = []
        for _ in range(min(born, n - first)):
            gender = rng.choice('mf')
            if parents:
                father, mother = rng.choice(parents)
                members.append(society.add(gender, g, society.people[father].village, father, mother))
            else:
                members.append(society.add(gender, g, rng.randrange(houses)))
        generation = Generation(rng, society, members, houses)
        men = [p for p in members if p.gender == 'm']
        rng.shuffle(men)
        for man in men:
            if rng.random() >= MARRIED_SHARE:
                continue
            wife = generation.wife_for(man, cousins, outsiders, room)
            if wife is None:
                continue
            generation.wed(man, wife)
            if rng.random() < remarriages:
                second = generation.wife_for(man, 0.0, outsiders, room)
                if second is not None:
                    generation.wed(man, second)
        for woman in list(generation.free_women.values()):
            if rng.random() < MARRIED_SHARE * outsiders and room():
                generation.wed(generation.newcomer('m', woman.village, g), woman)
        parents = generation.couples
        # born and married in keep the generation near its share of N
        born = max(2, round(born * per_generation / (len(society.people) - first)))
        g += 1
    return society
