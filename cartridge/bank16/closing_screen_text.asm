; The text of the closing screen: tile-writer tables, each the low byte of
; its first map cell (the writer gives the page), the tiles and $80; letters
; are tiles $61-$7A, the blank $1F (the font of the screens' full tile set).
; The final section names its four lines.

  org $6FD0
; 6FD0: "THE " at $9C62
  db $62, $74, $68, $65, $1F, $80
; 6FD6: "AND" at $9C82
  db $82, $61, $6E, $64, $80
; 6FDB: " HILL" at $9CE2
  db $E2, $1F, $68, $69, $6C, $6C, $80
; 6FE2: "PAST OLD" at $9C62
  db $62, $70, $61, $73, $74, $1F, $6F, $6C, $64, $80
; 6FEC: " STONE " at $9C82
  db $82, $1F, $73, $74, $6F, $6E, $65, $1F, $80
; 6FF5: " GATES " at $9CE2
  db $E2, $1F, $67, $61, $74, $65, $73, $1F, $80
; 6FFE: " INTO" at $9C62
  db $62, $1F, $69, $6E, $74, $6F, $80
; 7005: "  QUIET   " at $9C82
  db $82, $1F, $1F, $71, $75, $69, $65, $74, $1F, $1F, $1F, $80
; 7011: " FIELDS" at $9CE2
  db $E2, $1F, $66, $69, $65, $6C, $64, $73, $80
; 701A: "  AS " at $9C62
  db $62, $1F, $1F, $61, $73, $1F, $80
; 7021: " EVENING  " at $9C82
  db $82, $1F, $65, $76, $65, $6E, $69, $6E, $67, $1F, $1F, $80
; 702D: "LIGHT" at $9CE2
  db $E2, $6C, $69, $67, $68, $74, $80
; 7034: "FALLS " at $9C62
  db $62, $66, $61, $6C, $6C, $73, $1F, $80
; 703C: " ON " at $9C82
  db $82, $1F, $6F, $6E, $1F, $80
; 7042: " GREEN " at $9CE2
  db $E2, $1F, $67, $72, $65, $65, $6E, $1F, $80
; 704B: "BANKS AND " at $9C62
  db $62, $62, $61, $6E, $6B, $73, $1F, $61, $6E, $64, $1F, $80
; 7057: "  FAR   " at $9C82
  db $82, $1F, $1F, $66, $61, $72, $1F, $1F, $1F, $80
; 7061: " SPIRES" at $9CE2
  db $E2, $1F, $73, $70, $69, $72, $65, $73, $80
; 706A: "STAND" at $9C62
  db $62, $73, $74, $61, $6E, $64, $80
; 7071: "   ABOVE THE   " at $9C82
  db $82, $1F, $1F, $1F, $61, $62, $6F, $76, $65, $1F, $74, $68, $65, $1F, $1F, $1F, $80
; 7082: " VALLEY " at $9CE2
  db $E2, $1F, $76, $61, $6C, $6C, $65, $79, $1F, $80
; 708C: "THE" at $9C62
  db $62, $74, $68, $65, $80
; 7091: " LONG" at $9C82
  db $82, $1F, $6C, $6F, $6E, $67, $80
; 7098: " ROAD HOME " at $9CE2
  db $E2, $1F, $72, $6F, $61, $64, $1F, $68, $6F, $6D, $65, $1F, $80
; 70A5: "  LIES  " at $9C62
  db $62, $1F, $1F, $6C, $69, $65, $73, $1F, $1F, $80
; 70AF: " OVER " at $9C82
  db $82, $1F, $6F, $76, $65, $72, $1F, $80
; 70B7: " MOOR AND HILL " at $9CE2
  db $E2, $1F, $6D, $6F, $6F, $72, $1F, $61, $6E, $64, $1F, $68, $69, $6C, $6C, $1F, $80
; 70C8: "PAST OLD STONE" at $9C62
  db $62, $70, $61, $73, $74, $1F, $6F, $6C, $64, $1F, $73, $74, $6F, $6E, $65, $80
; 70D8: " GATES " at $9C82
  db $82, $1F, $67, $61, $74, $65, $73, $1F, $80
; 70E1: "INTO" at $9CE2
  db $E2, $69, $6E, $74, $6F, $80
; 70E7: "QUIET FIELDS" at $9C62
  db $62, $71, $75, $69, $65, $74, $1F, $66, $69, $65, $6C, $64, $73, $80
; 70F5: "   AS EVENING  " at $9C82
  db $82, $1F, $1F, $1F, $61, $73, $1F, $65, $76, $65, $6E, $69, $6E, $67, $1F, $1F, $80
; 7106: " ON " at $9CE2
  db $E2, $1F, $6F, $6E, $1F, $80
; 710C: "AND " at $9C62
  db $62, $61, $6E, $64, $1F, $80
; 7112: "  FAR   " at $9C82
  db $82, $1F, $1F, $66, $61, $72, $1F, $1F, $1F, $80
; 711C: "STAND" at $9CE2
  db $E2, $73, $74, $61, $6E, $64, $80
; 7123: " ABOVE " at $9C62
  db $62, $1F, $61, $62, $6F, $76, $65, $1F, $80
first_total_line:
; 712C: "TREASURES   " at $9CA2
  db $A2, $74, $72, $65, $61, $73, $75, $72, $65, $73, $1F, $1F, $1F, $80
second_total_line:
; 713A: "FRIENDS " at $9D22
  db $22, $66, $72, $69, $65, $6E, $64, $73, $1F, $80
third_total_line:
; 7144: "HIDDEN DOORS  " at $9DA2
  db $A2, $68, $69, $64, $64, $65, $6E, $1F, $64, $6F, $6F, $72, $73, $1F, $1F, $80
record_line:
; 7154: "BEST TIME  " at $9E01
  db $01, $62, $65, $73, $74, $1F, $74, $69, $6D, $65, $1F, $1F, $80
; 7161: "  THE VALLEY  " at $9C82
  db $82, $1F, $1F, $74, $68, $65, $1F, $76, $61, $6C, $6C, $65, $79, $1F, $1F, $80
; 7171: "  MIST THE " at $9CE2
  db $E2, $1F, $1F, $6D, $69, $73, $74, $1F, $74, $68, $65, $1F, $80
; 717E: "  LONG ROAD HOME " at $9C62
  db $62, $1F, $1F, $6C, $6F, $6E, $67, $1F, $72, $6F, $61, $64, $1F, $68, $6F, $6D, $65, $1F, $80
; 7191: " LIES OVER MOOR " at $9D02
  db $02, $1F, $6C, $69, $65, $73, $1F, $6F, $76, $65, $72, $1F, $6D, $6F, $6F, $72, $1F, $80
; 71A3: "  AND HILL " at $9C82
  db $82, $1F, $1F, $61, $6E, $64, $1F, $68, $69, $6C, $6C, $1F, $80
; 71B0: " PAST OLD STONE " at $9CE2
  db $E2, $1F, $70, $61, $73, $74, $1F, $6F, $6C, $64, $1F, $73, $74, $6F, $6E, $65, $1F, $80
; 71C2: " GATES INTO" at $9D02
  db $02, $1F, $67, $61, $74, $65, $73, $1F, $69, $6E, $74, $6F, $80
; 71CF: "QUIET FIELDS" at $9C62
  db $62, $71, $75, $69, $65, $74, $1F, $66, $69, $65, $6C, $64, $73, $80
; 71DD: "AS EVENING LIGHT" at $9C82
  db $82, $61, $73, $1F, $65, $76, $65, $6E, $69, $6E, $67, $1F, $6C, $69, $67, $68, $74, $80
; 71EF: "  FALLS ON " at $9CE2
  db $E2, $1F, $1F, $66, $61, $6C, $6C, $73, $1F, $6F, $6E, $1F, $80
; 71FC: "GREEN BANKS AND" at $9C62
  db $62, $67, $72, $65, $65, $6E, $1F, $62, $61, $6E, $6B, $73, $1F, $61, $6E, $64, $80
; 720D: "   FAR   " at $9C82
  db $82, $1F, $1F, $1F, $66, $61, $72, $1F, $1F, $1F, $80
; 7218: "AS" at $9CE2
  db $E2, $61, $73, $80
