-- The franchise delivery store: its title, the completion count (count, goal), the boost caption,
-- the quest-over notice and the ruby shortfall.
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (505, '프랜차이즈 배달'),
  (507, '%d/%d'),
  (509, '부스트'),
  (521, '퀘스트 시간이 끝났습니다.'),
  (523, '루비가 부족합니다.');
