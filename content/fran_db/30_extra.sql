-- Further rows carried with the file, read one row at a time by number.
CREATE TABLE t_ingredient (
    no INTEGER,
    name TEXT,
    path TEXT
);

INSERT INTO t_ingredient VALUES
    (1, '밀가루', 'gc/img/franchiseQuest/ingredient_01.png'),
    (2, '치즈', 'gc/img/franchiseQuest/ingredient_02.png'),
    (3, '토마토', 'gc/img/franchiseQuest/ingredient_03.png');

CREATE TABLE t_map_info (
    no INTEGER,
    name TEXT
);

INSERT INTO t_map_info VALUES
    (1, '동네'),
    (2, '시장'),
    (3, '도심');
