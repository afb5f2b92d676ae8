; The text of the closing screen: tile-writer tables, each the low byte of
; its first map cell (the writer gives the page), the tiles and $80; letters
; are tiles $60-$79, the blank $1F. The final section names its four lines.

  org $6FD0
; 6FD0: "THE " at $9C62
  db $62, $73, $67, $64, $1F, $80
; 6FD6: "AND" at $9C82
  db $82, $60, $6D, $63, $80
; 6FDB: " HILL" at $9CE2
  db $E2, $1F, $67, $68, $6B, $6B, $80
; 6FE2: "PAST OLD" at $9C62
  db $62, $6F, $60, $72, $73, $1F, $6E, $6B, $63, $80
; 6FEC: " STONE " at $9C82
  db $82, $1F, $72, $73, $6E, $6D, $64, $1F, $80
; 6FF5: " GATES " at $9CE2
  db $E2, $1F, $66, $60, $73, $64, $72, $1F, $80
; 6FFE: " INTO" at $9C62
  db $62, $1F, $68, $6D, $73, $6E, $80
; 7005: "  QUIET   " at $9C82
  db $82, $1F, $1F, $70, $74, $68, $64, $73, $1F, $1F, $1F, $80
; 7011: " FIELDS" at $9CE2
  db $E2, $1F, $65, $68, $64, $6B, $63, $72, $80
; 701A: "  AS " at $9C62
  db $62, $1F, $1F, $60, $72, $1F, $80
; 7021: " EVENING  " at $9C82
  db $82, $1F, $64, $75, $64, $6D, $68, $6D, $66, $1F, $1F, $80
; 702D: "LIGHT" at $9CE2
  db $E2, $6B, $68, $66, $67, $73, $80
; 7034: "FALLS " at $9C62
  db $62, $65, $60, $6B, $6B, $72, $1F, $80
; 703C: " ON " at $9C82
  db $82, $1F, $6E, $6D, $1F, $80
; 7042: " GREEN " at $9CE2
  db $E2, $1F, $66, $71, $64, $64, $6D, $1F, $80
; 704B: "BANKS AND " at $9C62
  db $62, $61, $60, $6D, $6A, $72, $1F, $60, $6D, $63, $1F, $80
; 7057: "  FAR   " at $9C82
  db $82, $1F, $1F, $65, $60, $71, $1F, $1F, $1F, $80
; 7061: " SPIRES" at $9CE2
  db $E2, $1F, $72, $6F, $68, $71, $64, $72, $80
; 706A: "STAND" at $9C62
  db $62, $72, $73, $60, $6D, $63, $80
; 7071: "   ABOVE THE   " at $9C82
  db $82, $1F, $1F, $1F, $60, $61, $6E, $75, $64, $1F, $73, $67, $64, $1F, $1F, $1F, $80
; 7082: " VALLEY " at $9CE2
  db $E2, $1F, $75, $60, $6B, $6B, $64, $78, $1F, $80
; 708C: "THE" at $9C62
  db $62, $73, $67, $64, $80
; 7091: " LONG" at $9C82
  db $82, $1F, $6B, $6E, $6D, $66, $80
; 7098: " ROAD HOME " at $9CE2
  db $E2, $1F, $71, $6E, $60, $63, $1F, $67, $6E, $6C, $64, $1F, $80
; 70A5: "  LIES  " at $9C62
  db $62, $1F, $1F, $6B, $68, $64, $72, $1F, $1F, $80
; 70AF: " OVER " at $9C82
  db $82, $1F, $6E, $75, $64, $71, $1F, $80
; 70B7: " MOOR AND HILL " at $9CE2
  db $E2, $1F, $6C, $6E, $6E, $71, $1F, $60, $6D, $63, $1F, $67, $68, $6B, $6B, $1F, $80
; 70C8: "PAST OLD STONE" at $9C62
  db $62, $6F, $60, $72, $73, $1F, $6E, $6B, $63, $1F, $72, $73, $6E, $6D, $64, $80
; 70D8: " GATES " at $9C82
  db $82, $1F, $66, $60, $73, $64, $72, $1F, $80
; 70E1: "INTO" at $9CE2
  db $E2, $68, $6D, $73, $6E, $80
; 70E7: "QUIET FIELDS" at $9C62
  db $62, $70, $74, $68, $64, $73, $1F, $65, $68, $64, $6B, $63, $72, $80
; 70F5: "   AS EVENING  " at $9C82
  db $82, $1F, $1F, $1F, $60, $72, $1F, $64, $75, $64, $6D, $68, $6D, $66, $1F, $1F, $80
; 7106: " ON " at $9CE2
  db $E2, $1F, $6E, $6D, $1F, $80
; 710C: "AND " at $9C62
  db $62, $60, $6D, $63, $1F, $80
; 7112: "  FAR   " at $9C82
  db $82, $1F, $1F, $65, $60, $71, $1F, $1F, $1F, $80
; 711C: "STAND" at $9CE2
  db $E2, $72, $73, $60, $6D, $63, $80
; 7123: " ABOVE " at $9C62
  db $62, $1F, $60, $61, $6E, $75, $64, $1F, $80
first_total_line:
; 712C: "TREASURES   " at $9CA2
  db $A2, $73, $71, $64, $60, $72, $74, $71, $64, $72, $1F, $1F, $1F, $80
second_total_line:
; 713A: "FRIENDS " at $9D22
  db $22, $65, $71, $68, $64, $6D, $63, $72, $1F, $80
third_total_line:
; 7144: "HIDDEN DOORS  " at $9DA2
  db $A2, $67, $68, $63, $63, $64, $6D, $1F, $63, $6E, $6E, $71, $72, $1F, $1F, $80
record_line:
; 7154: "BEST TIME  " at $9E01
  db $01, $61, $64, $72, $73, $1F, $73, $68, $6C, $64, $1F, $1F, $80
; 7161: "  THE VALLEY  " at $9C82
  db $82, $1F, $1F, $73, $67, $64, $1F, $75, $60, $6B, $6B, $64, $78, $1F, $1F, $80
; 7171: "  MIST THE " at $9CE2
  db $E2, $1F, $1F, $6C, $68, $72, $73, $1F, $73, $67, $64, $1F, $80
; 717E: "  LONG ROAD HOME " at $9C62
  db $62, $1F, $1F, $6B, $6E, $6D, $66, $1F, $71, $6E, $60, $63, $1F, $67, $6E, $6C, $64, $1F, $80
; 7191: " LIES OVER MOOR " at $9D02
  db $02, $1F, $6B, $68, $64, $72, $1F, $6E, $75, $64, $71, $1F, $6C, $6E, $6E, $71, $1F, $80
; 71A3: "  AND HILL " at $9C82
  db $82, $1F, $1F, $60, $6D, $63, $1F, $67, $68, $6B, $6B, $1F, $80
; 71B0: " PAST OLD STONE " at $9CE2
  db $E2, $1F, $6F, $60, $72, $73, $1F, $6E, $6B, $63, $1F, $72, $73, $6E, $6D, $64, $1F, $80
; 71C2: " GATES INTO" at $9D02
  db $02, $1F, $66, $60, $73, $64, $72, $1F, $68, $6D, $73, $6E, $80
; 71CF: "QUIET FIELDS" at $9C62
  db $62, $70, $74, $68, $64, $73, $1F, $65, $68, $64, $6B, $63, $72, $80
; 71DD: "AS EVENING LIGHT" at $9C82
  db $82, $60, $72, $1F, $64, $75, $64, $6D, $68, $6D, $66, $1F, $6B, $68, $66, $67, $73, $80
; 71EF: "  FALLS ON " at $9CE2
  db $E2, $1F, $1F, $65, $60, $6B, $6B, $72, $1F, $6E, $6D, $1F, $80
; 71FC: "GREEN BANKS AND" at $9C62
  db $62, $66, $71, $64, $64, $6D, $1F, $61, $60, $6D, $6A, $72, $1F, $60, $6D, $63, $80
; 720D: "   FAR   " at $9C82
  db $82, $1F, $1F, $1F, $65, $60, $71, $1F, $1F, $1F, $80
; 7218: "AS" at $9CE2
  db $E2, $60, $72, $80
