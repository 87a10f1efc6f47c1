-- Downloaded framework texts ("GCDownDb"), Korean edition: captions, invite ladders and the lottery
-- prizes. A format carries exactly the conversions its caller passes.
CREATE TABLE gameCenterText (no INTEGER PRIMARY KEY, text TEXT);
CREATE TABLE ridiv_invite (no INTEGER PRIMARY KEY, name TEXT, target_count INTEGER, reward_type INTEGER,
  reward_no INTEGER, reward_qty INTEGER);
CREATE TABLE social_invite (no INTEGER PRIMARY KEY, name TEXT, target_count INTEGER, reward_type INTEGER,
  reward_no INTEGER, reward_qty INTEGER);
CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);

INSERT INTO gameCenterText (no, text) VALUES
  (4, '취소'),
  (20, '확인'),
  (32, '내용을 입력해 주세요.'),
  (40, '닫기'),
  (42, '오늘 하루 보지 않기'),
  (69, '%s시간 전'),
  (70, '%s분 전'),
  (71, '%s초 전'),
  (72, '%s년 전'),
  (73, '%s일 전'),
  (81, '%s개월 전'),
  (88, '%s'),
  (151, '공지사항'),
  (161, '댓글 %d'),
  (186, '신청 후 가입'),
  (187, '승인 후 가입'),
  (188, '바로 가입'),
  (192, '..'),
  (194, '점장'),
  (195, '부점장'),
  (196, '정직원'),
  (197, '아르바이트'),
  (243, '%d초'),
  (244, '%d분 %d초'),
  (245, '%d시간 %d분'),
  (246, '%d일 %d시간'),
  (247, '%d개월 %d일'),
  (248, '%d년'),
  (284, '복귀를 환영합니다! 선물을 확인해 주세요.'),
  (285, '%d일째 출석했습니다.'),
  (298, '새 소식이 없습니다.'),
  (511, '%d초'),
  (512, '%d분'),
  (513, '%d시간'),
  (514, '%d일'),
  (515, '%d개월'),
  (516, '%d년'),
  (540, '글을 올리면 보상을 드립니다.'),
  (544, '글이 등록되었습니다.'),
  (600, '이벤트 안내'),
  (626, '이벤트'),
  (627, '자주 묻는 질문'),
  (628, '친구 관리 도움말'),
  (639, '자세히 보기');

INSERT INTO ridiv_invite (no, name, target_count, reward_type, reward_no, reward_qty) VALUES
  (1, '1명 초대', 1, 2, 0, 1000),
  (2, '친구 5명 초대', 5, 4, 0, 10),
  (3, '친구 10명 초대', 10, 10, 5002, 3);

INSERT INTO social_invite (no, name, target_count, reward_type, reward_no, reward_qty) VALUES
  (1, 'Invite 1 friend', 1, 2, 0, 1000),
  (2, 'Invite 5 friends', 5, 4, 0, 10),
  (3, 'Invite 10 friends', 10, 10, 1001, 3);

-- Gift boxes 1 to 3, rows out of order_no order on purpose. Kinds 1, 2 and 4 are the currencies;
-- kind 10 names an item and kind 14 a gift box of the static data.
INSERT INTO minigameLottery (giftbox_type, order_no, reward_type, reward_no, reward_qty) VALUES
  (1, 2, 2, 0, 500),
  (1, 1, 1, 0, 100),
  (1, 3, 10, 1001, 1),
  (2, 2, 4, 0, 3),
  (2, 1, 2, 0, 2000),
  (3, 1, 14, 1401, 1),
  (3, 2, 10, 1003, 2);
