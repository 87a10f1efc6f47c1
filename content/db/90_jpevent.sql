-- Japanese-edition events and mini-games. One event of each kind: 1 quest, 2 dinner, 3 theme,
-- 4 franchise (t_jpevent_info) and 5 group (t_jpevent_group_info), plus the gacha tables and the
-- quick-cooking item list.

CREATE TABLE t_jpevent_info (
    no INTEGER PRIMARY KEY,            -- event number
    title TEXT,
    type INTEGER,                      -- 1 quest, 2 dinner, 3 theme, 4 franchise, 5 group
    quest_no INTEGER,                  -- t_jpevent_quest_main (quest events)
    new_main_icon_path TEXT,
    run_main_icon_path TEXT,
    event_main_icon_path TEXT,         -- story button; empty: none
    start_banner_path TEXT,
    end_banner_path TEXT,
    comment_url TEXT,
    reward_url TEXT,
    is_rank INTEGER
);
INSERT INTO t_jpevent_info VALUES
    (1, '봄맞이 퀘스트 이벤트', 1, 1, 'jpevent_image/event_1_new.png', 'jpevent_image/event_1_run.png', 'jpevent_image/event_1_story.png',
        'jpevent_image/event_1_banner_start.png', 'jpevent_image/event_1_banner_end.png', 'https://content.example.com/event/1', 'https://content.example.com/event/1/reward', 0),
    (2, '초대 손님 디너 이벤트', 2, 0, 'jpevent_image/event_2_new.png', 'jpevent_image/event_2_run.png', '',
        'jpevent_image/event_2_banner_start.png', 'jpevent_image/event_2_banner_end.png', 'https://content.example.com/event/2', 'https://content.example.com/event/2/reward', 1),
    (3, '여름 테마 꾸미기 이벤트', 3, 0, 'jpevent_image/event_3_new.png', 'jpevent_image/event_3_run.png', 'jpevent_image/event_3_story.png',
        'jpevent_image/event_3_banner_start.png', 'jpevent_image/event_3_banner_end.png', 'https://content.example.com/event/3', '', 1),
    (4, '가맹점 대항전', 4, 0, 'jpevent_image/event_4_new.png', 'jpevent_image/event_4_run.png', '',
        'jpevent_image/event_4_banner_start.png', 'jpevent_image/event_4_banner_end.png', '', 'https://content.example.com/event/4/reward', 1);

CREATE TABLE t_jpevent_group_info (
    no INTEGER PRIMARY KEY,
    title TEXT,
    type INTEGER,
    quest_no INTEGER,
    new_main_icon_path TEXT,
    run_main_icon_path TEXT,
    event_main_icon_path TEXT,
    start_banner_path TEXT,
    end_banner_path TEXT,
    comment_url TEXT,
    reward_url TEXT,
    is_rank INTEGER
);
INSERT INTO t_jpevent_group_info VALUES
    (5, '팀 대항 요리 대회', 5, 0, 'jpevent_image/event_5_new.png', 'jpevent_image/event_5_run.png', 'jpevent_image/event_5_story.png',
        'jpevent_image/event_5_banner_start.png', 'jpevent_image/event_5_banner_end.png', 'https://content.example.com/event/5', 'https://content.example.com/event/5/reward', 1);

-- Notices shown in place of play.
CREATE TABLE t_jpevent_end_noplay (event_no INTEGER PRIMARY KEY, icon_path TEXT, text TEXT);
INSERT INTO t_jpevent_end_noplay VALUES
    (1, 'jpevent_image/noplay_1.png', '이벤트가 끝났습니다. 다음 이벤트를 기대해 주세요!'),
    (2, 'jpevent_image/noplay_2.png', '디너 이벤트가 끝났습니다.'),
    (3, 'jpevent_image/noplay_3.png', '테마 이벤트가 끝났습니다.'),
    (4, '', '가맹점 대항전이 끝났습니다.');
CREATE TABLE t_jpevent_group_end_noplay (event_no INTEGER PRIMARY KEY, icon_path TEXT, text TEXT);
INSERT INTO t_jpevent_group_end_noplay VALUES
    (5, 'jpevent_image/noplay_5.png', '요리 대회에 참가하지 않았습니다.');
CREATE TABLE t_jpevent_end_dinner (event_no INTEGER PRIMARY KEY, icon_path TEXT, text TEXT);
INSERT INTO t_jpevent_end_dinner VALUES
    (2, 'jpevent_image/end_dinner_2.png', '디너 이벤트에 참가해 주셔서 감사합니다!');
CREATE TABLE t_jpevent_fran_nofran (event_no INTEGER PRIMARY KEY, icon_path TEXT, text TEXT);
INSERT INTO t_jpevent_fran_nofran VALUES
    (4, 'jpevent_image/nofran_4.png', '가맹점에 가입하면 대항전에 참가할 수 있습니다.');
CREATE TABLE t_jpevent_group_mode_selected (event_no INTEGER PRIMARY KEY, icon_path TEXT, text TEXT);
INSERT INTO t_jpevent_group_mode_selected VALUES
    (5, 'jpevent_image/mode_selected_5.png', '%s 모드로 참가했습니다. 요리 대회를 즐겨 주세요!');

CREATE TABLE t_jpevent_group_mode (
    event_no INTEGER,
    mode INTEGER,                      -- 0 to 99
    name TEXT,
    fullicon_path TEXT,
    PRIMARY KEY (event_no, mode)
);
INSERT INTO t_jpevent_group_mode VALUES
    (5, 1, '버거 팀', 'jpevent_image/mode_5_1.png'),
    (5, 2, '피자 팀', 'jpevent_image/mode_5_2.png');

-- Reward ladders: the reward paid at each point step.
CREATE TABLE t_jpevent_quest_reward (
    event_no INTEGER, point INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    PRIMARY KEY (event_no, point)
);
INSERT INTO t_jpevent_quest_reward VALUES
    (1, 100, 2, 0, 1000), (1, 300, 10, 1001, 2), (1, 500, 4, 0, 10), (1, 1000, 7, 510010200, 1);
CREATE TABLE t_jpevent_dinner_reward (
    event_no INTEGER, point INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    PRIMARY KEY (event_no, point)
);
INSERT INTO t_jpevent_dinner_reward VALUES
    (2, 100, 2, 0, 1000), (2, 500, 4, 0, 10), (2, 2000, 12, 11005, 1);
CREATE TABLE t_jpevent_thema_reward (
    event_no INTEGER, point INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    PRIMARY KEY (event_no, point)
);
INSERT INTO t_jpevent_thema_reward VALUES
    (3, 50, 2, 0, 500), (3, 200, 7, 770020100, 1), (3, 500, 11, 203, 1);
CREATE TABLE t_jpevent_fran_reward (
    event_no INTEGER, point INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    PRIMARY KEY (event_no, point)
);
INSERT INTO t_jpevent_fran_reward VALUES
    (4, 1000, 2, 0, 3000), (4, 5000, 4, 0, 20), (4, 10000, 14, 1402, 1);
CREATE TABLE t_jpevent_group_reward (
    event_no INTEGER, mode INTEGER, point INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
    PRIMARY KEY (event_no, mode, point)
);
INSERT INTO t_jpevent_group_reward VALUES
    (5, 1, 100, 2, 0, 1000), (5, 1, 500, 10, 1002, 1), (5, 2, 100, 2, 0, 1000), (5, 2, 500, 8, 12, 10);

-- Quest event: main quest 1 leads to 2, the last one.
CREATE TABLE t_jpevent_quest_main (
    no INTEGER PRIMARY KEY,
    title TEXT,
    next_quest_no INTEGER,             -- 0: the last
    pass_time_sec INTEGER,
    reward_type_1 INTEGER, reward_no_1 INTEGER, reward_count_1 INTEGER,
    reward_type_2 INTEGER, reward_no_2 INTEGER, reward_count_2 INTEGER,
    reward_type_3 INTEGER, reward_no_3 INTEGER, reward_count_3 INTEGER,
    icon_path TEXT
);
INSERT INTO t_jpevent_quest_main VALUES
    (1, '봄나물 모으기', 2, 3600, 2, 0, 1000, 1, 0, 50, 0, 0, 0, 'jpevent_image/quest_1.png'),
    (2, '봄맞이 잔치 준비', 0, 7200, 2, 0, 3000, 4, 0, 10, 7, 510010200, 1, 'jpevent_image/quest_2.png');

-- Sub-quests: column 1 is the main quest (not kept by the record); the target is (0, target_no,
-- target_count).
CREATE TABLE t_jpevent_quest_sub (
    no INTEGER PRIMARY KEY,
    main_quest_no INTEGER,
    title TEXT,
    target_no INTEGER,
    target_count INTEGER,
    skip_cost_ruby INTEGER,            -- negative: cannot be skipped
    link_type INTEGER,
    link_no INTEGER,
    icon_path TEXT
);
INSERT INTO t_jpevent_quest_sub VALUES
    (101, 1, '양상추를 20개 수확하세요.', 4, 20, 5, 2, 10101, 'jpevent_image/quest_sub_harvest.png'),
    (102, 1, '햄버거를 3번 요리하세요.', 101, 3, 5, 0, 0, 'jpevent_image/quest_sub_cook.png'),
    (201, 2, '꽃밭을 2개 놓으세요.', 350010100, 2, -1, 1, 3500101, 'jpevent_image/quest_sub_obj.png'),
    (202, 2, '음식을 100개 파세요.', 0, 100, 10, 0, 0, 'jpevent_image/quest_sub_sell.png');

-- Sub-quests of each main quest, in display order.
CREATE TABLE t_jpevent_quest (
    main_quest_no INTEGER,             -- t_jpevent_quest_main
    quest_index INTEGER,
    sub_quest_no INTEGER,              -- t_jpevent_quest_sub
    PRIMARY KEY (main_quest_no, quest_index)
);
INSERT INTO t_jpevent_quest VALUES (1, 1, 101), (1, 2, 102), (2, 1, 201), (2, 2, 202);

-- Event story lines (show orders 0 to 99).
CREATE TABLE t_jpevent_story (
    event_no INTEGER,
    show_order INTEGER,
    npc_resource TEXT,
    npc_position INTEGER,
    npc_play_name TEXT,
    npc_enter_type INTEGER,
    image_resource TEXT,
    image_position INTEGER,
    sound_resource TEXT,               -- NULL or 'null': no sound
    desc_text TEXT,
    desc_align INTEGER,
    PRIMARY KEY (event_no, show_order)
);
INSERT INTO t_jpevent_story VALUES
    (1, 1, 'story_anim/npc_mentor.ExportJson', 1, 'talk', 1, 'jpevent_image/story_1_1.png', 2, 'sound/story_event.ogg', '봄이 왔어요! 봄맞이 잔치를 준비해 볼까요?', 0),
    (1, 2, 'story_anim/npc_mentor.ExportJson', 1, 'smile', 0, NULL, 0, 'null', '퀘스트를 끝내면 멋진 선물이 기다려요.', 0),
    (3, 1, 'story_anim/npc_chef.ExportJson', 2, 'talk', 1, 'jpevent_image/story_3_1.png', 1, NULL, '여름 분위기로 매장을 꾸며 주세요!', 1);
CREATE TABLE t_jpevent_group_story (
    event_no INTEGER,
    show_order INTEGER,
    npc_resource TEXT,
    npc_position INTEGER,
    npc_play_name TEXT,
    npc_enter_type INTEGER,
    image_resource TEXT,
    image_position INTEGER,
    sound_resource TEXT,
    desc_text TEXT,
    desc_align INTEGER,
    PRIMARY KEY (event_no, show_order)
);
INSERT INTO t_jpevent_group_story VALUES
    (5, 1, 'story_anim/npc_chef.ExportJson', 1, 'talk', 1, 'jpevent_image/story_5_1.png', 2, 'null', '요리 대회가 열렸어요! 버거 팀과 피자 팀이 겨뤄요.', 0),
    (5, 2, 'story_anim/npc_mentor.ExportJson', 2, 'cheer', 0, NULL, 0, 'sound/story_cheer.ogg', '팀원들과 힘을 모아 우승해 봐요!', 1);

-- Dinner guests of event 2, by day and place within the day.
CREATE TABLE t_jpevent_dinner_guest (
    event_no INTEGER,
    guest_day INTEGER,                 -- 0 to 99
    guest_index INTEGER,               -- 0 to 999
    name TEXT,
    foods_type INTEGER,                -- food_type of t_jpevent_dinner_foods
    reward_point INTEGER,
    cook_time INTEGER,
    base_icon_path TEXT,
    succ_icon_path TEXT,
    fail_icon_path TEXT,
    base_comment TEXT,
    succ_comment TEXT,
    fail_comment TEXT,
    PRIMARY KEY (event_no, guest_day, guest_index)
);
INSERT INTO t_jpevent_dinner_guest VALUES
    (2, 1, 1, '미식가 김씨', 1, 100, 3600, 'jpevent_image/guest_1_base.png', 'jpevent_image/guest_1_succ.png', 'jpevent_image/guest_1_fail.png',
        '맛있는 버거 세트를 부탁해요.', '최고의 저녁이었어요!', '다음엔 더 기대할게요.'),
    (2, 1, 2, '배고픈 학생', 2, 80, 1800, 'jpevent_image/guest_2_base.png', 'jpevent_image/guest_2_succ.png', '',
        '빨리 먹고 싶어요!', '배불러요, 고맙습니다!', '너무 늦었어요...'),
    (2, 2, 1, '파티 손님', 2, 150, 7200, 'jpevent_image/guest_3_base.png', 'jpevent_image/guest_3_succ.png', 'jpevent_image/guest_3_fail.png',
        '파티용 음식을 준비해 주세요.', '파티가 대성공이에요!', '음식이 모자라요.');

-- Food sets: four (food, points, ruby price) slots.
CREATE TABLE t_jpevent_dinner_foods (
    food_type INTEGER,
    food_index INTEGER,                -- 0 to 99
    food_no_1 INTEGER, food_point_1 INTEGER, food_skip_cost_1 INTEGER,
    food_no_2 INTEGER, food_point_2 INTEGER, food_skip_cost_2 INTEGER,
    food_no_3 INTEGER, food_point_3 INTEGER, food_skip_cost_3 INTEGER,
    food_no_4 INTEGER, food_point_4 INTEGER, food_skip_cost_4 INTEGER,
    PRIMARY KEY (food_type, food_index)
);
INSERT INTO t_jpevent_dinner_foods VALUES
    (1, 1, 101, 10, 3, 103, 5, 2, 105, 5, 1, 102, 20, 5),
    (1, 2, 102, 20, 5, 104, 15, 4, 106, 20, 5, 103, 5, 2),
    (2, 1, 107, 30, 8, 103, 5, 2, 105, 5, 1, 101, 10, 3);

-- Card gacha: the ticket price is item 5007 with the count of the last column.
CREATE TABLE t_jpgacha (
    no INTEGER PRIMARY KEY,
    name TEXT,
    fullicon_resource_prev TEXT,
    fullicon_resource_run TEXT,
    prev_info_url TEXT,
    run_info_url TEXT,
    play_count_1 INTEGER,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER,
    play_count_2 INTEGER,
    cost_type_2 INTEGER, cost_no_2 INTEGER, cost_count_2 INTEGER,
    play_count_ticket INTEGER,
    cost_count_ticket INTEGER
);
INSERT INTO t_jpgacha VALUES
    (1, '요리사 카드 뽑기', 'jpgacha_image/gacha_1_prev.png', 'jpgacha_image/gacha_1_run.png',
        'https://content.example.com/gacha/1', 'https://content.example.com/gacha/1/run', 1, 4, 0, 30, 10, 4, 0, 270, 1, 1),
    (2, '디저트 카드 뽑기', 'jpgacha_image/gacha_2_prev.png', 'jpgacha_image/gacha_2_run.png',
        'https://content.example.com/gacha/2', 'https://content.example.com/gacha/2/run', 1, 2, 0, 5000, 10, 4, 0, 100, 1, 3);

-- Step gacha: a row's number is gacha x 100 + step; gacha 1 runs 101 -> 102 -> 103 -> 101.
CREATE TABLE t_jpstepgacha_step (
    no INTEGER PRIMARY KEY,
    name TEXT,
    type INTEGER,
    next_no INTEGER,                   -- t_jpstepgacha_step
    desc_text TEXT,
    bonus_name TEXT,                   -- empty: no bonus
    fullicon_resource_prev TEXT,
    fullicon_resource_run TEXT,
    prev_info_url TEXT,
    run_info_url TEXT,
    play_count_1 INTEGER,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER,
    play_count_2 INTEGER,
    cost_type_2 INTEGER, cost_no_2 INTEGER, cost_count_2 INTEGER,
    play_count_ticket INTEGER,
    cost_count_ticket INTEGER
);
INSERT INTO t_jpstepgacha_step VALUES
    (101, '스텝 1', 1, 102, '10회 뽑기 할인', '', 'jpgacha_image/step_1_prev.png', 'jpgacha_image/step_1_run.png',
        'https://content.example.com/step/1', 'https://content.example.com/step/1/run', 10, 4, 0, 200, 0, 0, 0, 0, 1, 1),
    (102, '스텝 2', 1, 103, '10회 뽑기 + 단축권', '요리 시간 단축권', 'jpgacha_image/step_2_prev.png', 'jpgacha_image/step_2_run.png',
        'https://content.example.com/step/2', 'https://content.example.com/step/2/run', 10, 4, 0, 250, 0, 0, 0, 0, 1, 1),
    (103, '스텝 3', 2, 101, '10회 뽑기 + 희귀 카드 확정', '희귀 카드', 'jpgacha_image/step_3_prev.png', 'jpgacha_image/step_3_run.png',
        'https://content.example.com/step/3', 'https://content.example.com/step/3/run', 10, 4, 0, 300, 1, 4, 0, 30, 0, 0);

CREATE TABLE t_jpcookfast_multi (
    no INTEGER PRIMARY KEY,
    name TEXT,
    item_no INTEGER                    -- t_item
);
INSERT INTO t_jpcookfast_multi VALUES
    (1, '요리 시간 단축권', 1001),
    (2, '요리 시간 단축권 (대)', 1002);
