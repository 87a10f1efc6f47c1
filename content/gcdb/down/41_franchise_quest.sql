-- Franchise store: the time until the next orders (its one "%s" the remaining-time phrase).
INSERT OR IGNORE INTO gameCenterText (no, text) VALUES
  (552, '다음 주문까지 %s');
