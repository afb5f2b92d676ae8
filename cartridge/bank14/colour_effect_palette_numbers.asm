; The palette numbers that the scene sequencer's two colour forms give the ten
; scene actor records, one table of ten a scene and page (first form) or a
; scene (second form), in slot order.

; The first form, by scene and page.
  org $70C3
first_form_palette_numbers:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0   ; scenes 1/0, 2/1 and 4/1
  db 5, 6, 0, 3, 0, 0, 4, 6, 6, 6   ; 1/1
  db 5, 0, 0, 6, 7, 0, 4, 0, 0, 0   ; 2/0
  db 0, 0, 0, 0, 0, 0, 4, 0, 0, 0   ; 3/0
  db 5, 0, 0, 6, 6, 0, 4, 0, 0, 0   ; 3/1
  db 0, 0, 0, 3, 3, 3, 0, 0, 0, 0   ; 3/2
  db 0, 0, 0, 3, 3, 3, 4, 6, 0, 0   ; 4/0
  db 0, 0, 0, 7, 0, 0, 0, 0, 0, 0   ; 4/2
  db 5, 0, 0, 3, 3, 3, 4, 6, 6, 6   ; 5, every page
  db 6, 0, 0, 0, 0, 0, 0, 0, 0, 0   ; 6/0
  db 0, 0, 0, 3, 0, 0, 0, 0, 0, 0   ; 6/1

; The second form, by scene 1-6.
  org $718A
second_form_palette_numbers:
  db 0, 0, 5, 3, 1, 1, 0, 4, 4, 4
  db 0, 0, 0, 6, 1, 1, 0, 4, 4, 4
  db 0, 0, 0, 3, 1, 1, 0, 4, 4, 4
  db 0, 0, 0, 6, 1, 1, 7, 4, 4, 4
  db 0, 0, 5, 3, 1, 1, 0, 4, 4, 4
  db 0, 0, 5, 3, 1, 1, 0, 4, 4, 4
