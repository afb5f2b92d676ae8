; The routines of the request queue's codes 1-13, run in VBlank: the time
; gauge (codes 1-6: five, four .. no units), the two animated tiles' pictures
; (7-10) and the miss marks (11-13).

GAUGE_STEP equ $40            ; two rows of the map: one segment down
GAUGE_UPPER_LEFT equ $4F
GAUGE_UPPER_RIGHT equ $6F
GAUGE_LOWER_LEFT equ $5F
GAUGE_LOWER_RIGHT equ $7F
BLANK_CELL equ $FF
MISS_MARK equ $C0
MISS_MARKS equ $9824          ; row 1, columns 4-6

; One cell of a gauge pass, then the cell two rows below.
gauge_cell macro
  ld (hl), a
  add hl, de
  endm

; Code 1: the gauge with all five units; four passes down the columns'
; upper-left, upper-right, lower-left and lower-right cells.
  org $525D
show_gauge_5:
  ld de, GAUGE_STEP
  ld hl, $9881
  ld a, GAUGE_UPPER_LEFT
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $9882
  ld a, GAUGE_UPPER_RIGHT
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A1
  ld a, GAUGE_LOWER_LEFT
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A2
  ld a, GAUGE_LOWER_RIGHT
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ret

; Code 2: the gauge with 4 units, the top 1 empty; four passes down the columns'
; upper-left, upper-right, lower-left and lower-right cells.
  org $5299
show_gauge_4:
  ld de, GAUGE_STEP
  ld hl, $9881
  ld a, BLANK_CELL
  gauge_cell
  ld a, GAUGE_UPPER_LEFT
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $9882
  ld a, BLANK_CELL
  gauge_cell
  ld a, GAUGE_UPPER_RIGHT
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A1
  ld a, BLANK_CELL
  gauge_cell
  ld a, GAUGE_LOWER_LEFT
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A2
  ld a, BLANK_CELL
  gauge_cell
  ld a, GAUGE_LOWER_RIGHT
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ret

; Code 3: the gauge with 3 units, the top 2 empty; four passes down the columns'
; upper-left, upper-right, lower-left and lower-right cells.
  org $52DD
show_gauge_3:
  ld de, GAUGE_STEP
  ld hl, $9881
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  ld a, GAUGE_UPPER_LEFT
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $9882
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  ld a, GAUGE_UPPER_RIGHT
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A1
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  ld a, GAUGE_LOWER_LEFT
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A2
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  ld a, GAUGE_LOWER_RIGHT
  gauge_cell
  gauge_cell
  ld (hl), a
  ret

; Code 4: the gauge with 2 units, the top 3 empty; four passes down the columns'
; upper-left, upper-right, lower-left and lower-right cells.
  org $5321
show_gauge_2:
  ld de, GAUGE_STEP
  ld hl, $9881
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_UPPER_LEFT
  gauge_cell
  ld (hl), a
  ld hl, $9882
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_UPPER_RIGHT
  gauge_cell
  ld (hl), a
  ld hl, $98A1
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_LOWER_LEFT
  gauge_cell
  ld (hl), a
  ld hl, $98A2
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_LOWER_RIGHT
  gauge_cell
  ld (hl), a
  ret

; Code 5: the gauge with 1 unit, the top 4 empty; four passes down the columns'
; upper-left, upper-right, lower-left and lower-right cells.
  org $5365
show_gauge_1:
  ld de, GAUGE_STEP
  ld hl, $9881
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_UPPER_LEFT
  ld (hl), a
  ld hl, $9882
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_UPPER_RIGHT
  ld (hl), a
  ld hl, $98A1
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_LOWER_LEFT
  ld (hl), a
  ld hl, $98A2
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld a, GAUGE_LOWER_RIGHT
  ld (hl), a
  ret

; Code 6: the gauge with no unit; four passes down the columns'
; upper-left, upper-right, lower-left and lower-right cells.
  org $53A9
show_gauge_0:
  ld de, GAUGE_STEP
  ld hl, $9881
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $9882
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A1
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ld hl, $98A2
  ld a, BLANK_CELL
  gauge_cell
  gauge_cell
  gauge_cell
  gauge_cell
  ld (hl), a
  ret

; Codes 7-10: a tile's picture copied over tile D1 or D2, HL the source and
; DE the destination, by the sixteen moves at .copy.
  org $53E5
show_second_d2:
  ld hl, $8D60
  ld de, $8D20
  jr show_first_d1.copy
show_first_d2:
  ld hl, $8D40
  ld de, $8D20
  jr show_first_d1.copy
show_second_d1:
  ld hl, $8D50
  jr show_first_d1.to_d1
show_first_d1:
  ld hl, $8D30
.to_d1:
  ld de, $8D10
.copy:
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  ret

; Codes 11-13: one, two or three marks in the row of three, left to right.
  org $5430
show_one_miss:
  ld hl, MISS_MARKS
  ld a, MISS_MARK
  ld (hl+), a
  ld a, BLANK_CELL
  ld (hl+), a
  ld (hl), a
  ret

show_two_misses:
  ld hl, MISS_MARKS
  ld a, MISS_MARK
  ld (hl+), a
  ld (hl+), a
  ld a, BLANK_CELL
  ld (hl), a
  ret

show_three_misses:
  ld hl, MISS_MARKS
  ld a, MISS_MARK
  ld (hl+), a
  ld (hl+), a
  ld (hl), a
  ret
