-- Downloaded framework texts of the Ridiv friends window, the social invite screen and the
-- invite-join screen. 531, 532, 538, 543 and 707 are formats with exactly one %d.
INSERT INTO gameCenterText (no, text) VALUES
  (528, 'Ridiv 친구'),
  (529, '친구 초대'),
  (530, '보상 받기'),
  (531, '가입한 친구 %d명'),
  (532, '하루에 %d명까지 초대할 수 있습니다.'),
  (533, '메시지/선물'),
  (538, '하루에 %d번까지 메시지를 보낼 수 있습니다.'),
  (541, '초대 메시지를 보냈습니다.'),
  (542, '메시지를 보냈습니다.'),
  (543, '오늘은 더 초대할 수 없습니다. (하루 %d명)'),
  (545, '초대 보상을 받았습니다.'),
  (704, '친구 초대'),
  (705, '같이 레스토랑을 운영해요!'),
  (706, '초대한 친구가 가입하면 보상을 드립니다.'),
  (707, '초대로 가입한 친구 %d명'),
  (708, '보상 받기'),
  (709, '초대한 사람'),
  (710, '게임을 내려받으세요'),
  (711, '안드로이드'),
  (712, 'iOS'),
  (713, 'https://play.example.com/restaurant'),
  (714, 'https://apps.example.com/restaurant'),
  (715, '초대 보상을 받았습니다.'),
  (718, '초대한 친구'),
  (719, '나를 초대한 친구의 닉네임을 입력해 주세요.'),
  (720, '건너뛰기'),
  (721, '닉네임을 입력해 주세요.');

-- Also used by the nickname sign-up; whichever source comes first keeps its wording.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (34, '사용할 수 없는 문자가 있습니다.'),
  (270, '이름 칸을 누르면 이름을 입력할 수 있습니다.');

-- The invite ladders reward the first, third and fifth friend; the step names are short enough for
-- the reward card's head (the window's tab already says they are friends).
UPDATE ridiv_invite SET name = '3명 초대', target_count = 3 WHERE no = 2;
UPDATE ridiv_invite SET name = '5명 초대', target_count = 5 WHERE no = 3;
UPDATE social_invite SET name = 'Invite 3 friends', target_count = 3 WHERE no = 2;
UPDATE social_invite SET name = 'Invite 5 friends', target_count = 5 WHERE no = 3;
