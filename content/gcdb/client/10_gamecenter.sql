-- Packaged framework texts ("GameCenterDb"), Korean edition. Rows are numbered from 1 without gaps
-- where a table says so; the error-code rows name texts of netWorkErrorText.
CREATE TABLE gameCenterText (no INTEGER PRIMARY KEY, text TEXT);
CREATE TABLE netWorkErrorText (no INTEGER PRIMARY KEY, text TEXT);
CREATE TABLE terms (no INTEGER PRIMARY KEY, type INTEGER, text TEXT);
CREATE TABLE netWorkErrorCode (no INTEGER PRIMARY KEY, errorContent INTEGER, errorCode INTEGER,
  errorOkButtonMsg INTEGER, errorCancelButtonMsg INTEGER, okButtonType INTEGER, cancelButtonType INTEGER);

-- Client texts: 1 and 7 to 15 the data download screen; 2 and 5 the forced update's message and its
-- store button; 3 and 4 the popups' first and second buttons; 6 the system notice page's go-to-game
-- button; 35 the login screen's quit question; 548 the text entry's complaint about an empty text.
INSERT INTO gameCenterText (no, text) VALUES
  (1, '데이터 목록'),
  (2, '새 버전이 나왔습니다. 업데이트해 주세요.'),
  (3, '확인'),
  (4, '닫기'),
  (5, '업데이트'),
  (6, '게임 시작'),
  (7, '저장 공간이 부족합니다. 공간을 확보한 뒤 다시 실행해 주세요.'),
  (8, 'Wi-Fi에 연결되어 있지 않습니다. 데이터를 내려받으시겠습니까?'),
  (9, '종료'),
  (10, '받기'),
  (11, '내려받는 중...'),
  (12, '설치하는 중...'),
  (13, '완료'),
  (14, '데이터를 확인하고 있습니다.'),
  (15, '데이터를 내려받지 못했습니다. 게임을 다시 시작합니다.'),
  (35, '게임을 종료하시겠습니까?'),
  (548, '내용을 입력해 주세요.');

-- Network texts: 1 the transport failure, 2 a code without a row, 3 to 6 the busy captions of the
-- system check, the version check, the notice and the app login; from 7 on the error rows' texts.
INSERT INTO netWorkErrorText (no, text) VALUES
  (1, '서버와 연결할 수 없습니다.'),
  (2, '네트워크 오류가 발생했습니다. 잠시 후 다시 시도해 주세요. (%d)'),
  (3, '서버 점검 여부를 확인하고 있습니다...'),
  (4, '게임 버전을 확인하고 있습니다...'),
  (5, '공지사항을 불러오고 있습니다...'),
  (6, '로그인하고 있습니다...'),
  (7, '탈퇴한 계정입니다. %s 이후 다시 가입할 수 있습니다.'),
  (8, '요청을 처리하지 못했습니다. 다시 시도해 주세요.'),
  (9, '다시 시도'),
  (10, '확인'),
  (11, '로그인 정보가 만료되었습니다. 다시 로그인해 주세요.'),
  (12, '점검 중입니다. 잠시 후 다시 접속해 주세요.');

INSERT INTO terms (no, type, text) VALUES
  (1, 1, '서비스 이용약관: 본 약관은 게임 서비스의 이용 조건을 정합니다.'),
  (2, 2, '개인정보 처리방침: 회원 식별을 위해 최소한의 정보를 수집합니다.'),
  (3, 1, '유료 아이템의 구매와 환불은 관련 법령을 따릅니다.');

INSERT INTO netWorkErrorCode (no, errorContent, errorCode, errorOkButtonMsg, errorCancelButtonMsg,
  okButtonType, cancelButtonType) VALUES
  (1, 1, 43, 10, 0, 1, 0),
  (2, 7, 45, 10, 0, 2, 0),
  (3, 8, 111, 9, 10, 3, 1),
  (4, 12, 3012, 10, 0, 4, 0),
  (5, 8, 3106, 9, 10, 3, 1),
  (6, 11, 4113, 10, 0, 2, 0);

-- The terms screen: its two titles and its two agree captions, and more rows of each document.
INSERT INTO gameCenterText (no, text) VALUES
  (16, '서비스 이용약관'),
  (17, '개인정보 수집 및 이용 안내'),
  (18, '이용약관에 동의합니다'),
  (19, '개인정보 수집에 동의합니다');

INSERT INTO terms (no, type, text) VALUES
  (4, 2, '수집한 정보는 회원 탈퇴 시 지체 없이 파기하며, 관련 법령이 보존을 요구하는 경우에만 정해진 기간 동안 보관합니다. 보관하는 정보는 보관 목적 외에는 이용하지 않습니다. 이용자는 언제든지 자신의 정보를 열람하고 정정하거나 삭제를 요청할 수 있으며, 동의를 철회할 수 있습니다. 동의를 철회하면 서비스의 일부 또는 전부를 이용하지 못할 수 있습니다. 개인정보 보호 책임자에게 문의하시면 처리 현황을 안내해 드립니다.'),
  (5, 1, '회사는 점검이나 장애가 있을 때 미리 알리고 서비스를 잠시 멈출 수 있습니다.');
