"""Wide and deep-but-thin societies: five broad generations of random couples, and a single
line of descent."""
import random

from society import Society

GENERATIONS = 5
VILLAGE_PEOPLE = 120


def build_wide(n, seed, marriages):
    """N individuals in five generations; each generation's children are spread over the couples
    of the one before. The marriages file lists `marriages` couples picked at random."""
    rng = random.Random(seed)
    society = Society()
    size = n // GENERATIONS
    couples, all_couples = [], []
    for g in range(GENERATIONS):
        members = []
        for _ in range(size if g < GENERATIONS - 1 else n - size * g):
            gender = rng.choice('mf')
            if couples:
                father, mother = rng.choice(couples)
                members.append(society.add(gender, g, society.people[father].village, father, mother))
            else:
                members.append(society.add(gender, g, rng.randrange(max(1, size // VILLAGE_PEOPLE))))
        men = [p.number for p in members if p.gender == 'm']
        women = [p.number for p in members if p.gender == 'f']
        rng.shuffle(women)
        couples = list(zip(men, women))
        all_couples.extend(couples)
    for husband, wife in sorted(rng.sample(all_couples, min(marriages, len(all_couples)))):
        society.marry(society.people[husband], society.people[wife])
    return society


def build_line(n, seed):
    """Each individual the child of the one before; the last one marries the first, his
    ancestor N - 1 generations up, which closes one ring through the whole line."""
    rng = random.Random(seed)
    society = Society()
    previous = None
    for g in range(n):
        gender = 'm' if g == n - 1 else 'f' if g == 0 else rng.choice('mf')
        parent = previous.number if previous else 0
        father, mother = (parent, 0) if previous and previous.gender == 'm' else (0, parent)
        previous = society.add(gender, g, 0, father, mother)
    if n > 1:
        society.marry(previous, society.people[1])
    return society
