-- The franchise data file: emblem parts, delivery quests and the kinds of delivery orders.

-- Emblem parts: six of each type (1 top, 2 middle, 3 bottom), numbered within their type; the
-- pictures live under the resource files root (writable "files/" first, then "download/files/").
CREATE TABLE t_mark_info (
    order_no INTEGER,
    type INTEGER,
    path TEXT
);

INSERT INTO t_mark_info VALUES
    (1, 1, 'gc/img/franchise/mark/mark_top_01.png'),
    (2, 1, 'gc/img/franchise/mark/mark_top_02.png'),
    (3, 1, 'gc/img/franchise/mark/mark_top_03.png'),
    (4, 1, 'gc/img/franchise/mark/mark_top_04.png'),
    (5, 1, 'gc/img/franchise/mark/mark_top_05.png'),
    (6, 1, 'gc/img/franchise/mark/mark_top_06.png'),
    (1, 2, 'gc/img/franchise/mark/mark_middle_01.png'),
    (2, 2, 'gc/img/franchise/mark/mark_middle_02.png'),
    (3, 2, 'gc/img/franchise/mark/mark_middle_03.png'),
    (4, 2, 'gc/img/franchise/mark/mark_middle_04.png'),
    (5, 2, 'gc/img/franchise/mark/mark_middle_05.png'),
    (6, 2, 'gc/img/franchise/mark/mark_middle_06.png'),
    (1, 3, 'gc/img/franchise/mark/mark_bottom_01.png'),
    (2, 3, 'gc/img/franchise/mark/mark_bottom_02.png'),
    (3, 3, 'gc/img/franchise/mark/mark_bottom_03.png'),
    (4, 3, 'gc/img/franchise/mark/mark_bottom_04.png'),
    (5, 3, 'gc/img/franchise/mark/mark_bottom_05.png'),
    (6, 3, 'gc/img/franchise/mark/mark_bottom_06.png');
