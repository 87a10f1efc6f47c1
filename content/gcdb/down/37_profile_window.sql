-- Downloaded framework texts of the player-info window: the edit button, the tab titles, the
-- guestbook and inbox buttons and the profile editors' captions and refusals. 106 takes one %d (today's message count).
INSERT INTO gameCenterText (no, text) VALUES
  (82, '프로필 편집'),
  (83, '플레이어 정보'),
  (84, '방명록'),
  (85, '쪽지함'),
  (90, '차단 목록'),
  (91, '글쓰기'),
  (93, '차단 목록'),
  (100, '단체 쪽지'),
  (106, '오늘 %d'),
  (291, '새 표시 지우기'),
  (292, '전체 삭제'),
  (21, '회원 가입'),
  (25, '성별'),
  (26, '출생 연도'),
  (27, '지역'),
  (28, '선택 안 함'),
  (29, '남성'),
  (30, '여성'),
  (31, '인사말을 입력해 주세요.'),
  (34, '사용할 수 없는 문자가 있습니다.'),
  (619, '닉네임은 2바이트 이상, 1~7자로 입력해 주세요.'),
  (701, '사진 보기가 꺼져 있습니다. 옵션에서 켜 주세요.');

-- The Japanese mini-profile's favourite buttons and the favourites popup's title.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (622, '즐겨찾기 추가'),
  (623, '즐겨찾기 해제'),
  (624, '즐겨찾기 친구');
