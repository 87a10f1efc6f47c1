-- Delivery quests, read by position in this column order; the quest map shows the cards in the
-- table's row order (not by number).
CREATE TABLE t_quest (
    no INTEGER,
    license INTEGER,      -- licences needed to start
    point INTEGER,        -- point goal
    bronzeCount INTEGER,  -- deliveries for the bronze star
    silverCount INTEGER,
    goldCount INTEGER,
    bronzeBonus INTEGER,
    silverBonus INTEGER,
    goldBonus INTEGER,
    extra INTEGER,
    name TEXT,
    openLevel INTEGER     -- franchise level from which the card is unlocked
);

INSERT INTO t_quest VALUES
    (3, 1, 1000, 10, 20, 30, 1, 2, 3, 0, '동네 배달', 1),
    (1, 2, 2000, 20, 40, 60, 2, 4, 6, 0, '시장 골목 배달', 1),
    (5, 3, 3500, 30, 60, 90, 3, 6, 9, 0, '학교 앞 배달', 3),
    (2, 4, 5000, 40, 80, 120, 4, 8, 12, 0, '공원 축제 배달', 5),
    (4, 5, 8000, 50, 100, 150, 5, 10, 15, 0, '도심 빌딩 배달', 8);

-- Kinds of delivery orders: the food each asks for (t_food of the static data file).
CREATE TABLE t_subquest (
    no INTEGER,
    foodNo INTEGER,
    extra1 INTEGER,
    extra2 INTEGER
);

INSERT INTO t_subquest VALUES
    (1, 101, 0, 0),
    (2, 102, 0, 0),
    (3, 103, 0, 0),
    (4, 104, 0, 0),
    (5, 105, 0, 0),
    (6, 106, 0, 0),
    (7, 107, 0, 0),
    (8, 101, 1, 0),
    (9, 103, 1, 0),
    (10, 107, 1, 1);
