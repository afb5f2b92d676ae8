; PLACEHOLDERS of the level-selection map that the home bank's
; far calls reach: each returns at once.

; Per-frame checks of progress mode 2.
  org $671E
  ret

; The drawers of the bank-21 screens' sprite records 0-4, and 5 then 4 (game
; state 0's records).
  org $788A
draw_menu_record_0:
  ret
  org $7892
draw_menu_record_1:
  ret
  org $789A
draw_menu_record_2:
  ret
  org $78A2
draw_menu_record_3:
  ret
  org $78AA
draw_menu_records_5_and_4:
  ret
  org $78B3
draw_menu_record_4:
  ret

; The drawer of the confirmation screen's cursor, record 0.
  org $78BB
draw_confirmation_cursor:
  ret
