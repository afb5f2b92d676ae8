; The raster splits of the play screen's boxes. A box of size s (1-5, t =
; 4(s - 1)) shows map 9C00 lines 64g to 64g + 7 + t on screen lines 73 - t to
; 80 and lines 64g + 40 - t to 64g + 47 on lines 81 to 88 + t, g the group (0
; the pause box, 1 the best-score box, 2 unused): the bottom split arms the
; top split at line 72 - t, the top split arms the middle one at line 80 and
; the middle one the bottom one at line 88 + t. Each split writes the next
; line, waits for the HBlank of its own line, then writes SCY, so the
; change shows from the next line.

TOP_SPLIT_LINE equ $50
MIDDLE_SPLIT_LINE equ $58

; Waits until STAT's mode bits read HBlank.
await_hblank_mode macro
.hblank:
  ldh a, (rSTAT)
  and 3
  jr nz, .hblank
  endm

; w_stat_step moved by STEPS.
advance_split macro steps
  ld a, (w_stat_step)
  add steps
  ld (w_stat_step), a
  endm

; Top split of size SIZE of the pause box (group 0): from the next line map
; 9C00 from its line 0 on, no sprites.
pause_box_top_split macro size
  ld a, TOP_SPLIT_LINE
  ldh (rLYC), a
  await_hblank_mode
  ld a, $48 - 4 * ((size) - 1)
  cpl
  ldh (rSCY), a
  advance_split 5
  ld hl, rLCDC
  set 3, (hl)
  res 1, (hl)
  ret
  endm

; Middle split of size SIZE, group GROUP: the box's lower half from the
; image's bottom lines.
middle_split macro size, group
  ld a, MIDDLE_SPLIT_LINE + 4 * ((size) - 1)
  ldh (rLYC), a
  await_hblank_mode
  ld a, TOP_SPLIT_LINE
  cpl
  add $28 - 4 * ((size) - 1) + $40 * (group)
  ldh (rSCY), a
  advance_split 5
  ret
  endm

; Bottom split of size SIZE, all groups: map 9800 unscrolled with sprites,
; and the next frame's top split armed.
bottom_split macro size
  ld a, $48 - 4 * ((size) - 1)
  ldh (rLYC), a
  await_hblank_mode
  xor a
  ldh (rSCY), a
  advance_split -10
  ld hl, rLCDC
  res 3, (hl)
  set 1, (hl)
  ret
  endm

; The top splits of sizes 2-5 of groups 1 and 2 end in size 1's: SIZE's
; trigger and its line, then JOIN, which complements it and goes on.
top_split_joining macro size, join
  ld a, TOP_SPLIT_LINE
  ldh (rLYC), a
  await_hblank_mode
  ld a, $48 - 4 * ((size) - 1)
  jr join
  endm

; The middle splits of sizes 2-5 of groups 1 and 2: SIZE's trigger and
; scroll, then JOIN writes it.
middle_split_joining macro size, group, join
  ld a, MIDDLE_SPLIT_LINE + 4 * ((size) - 1)
  ldh (rLYC), a
  await_hblank_mode
  ld a, TOP_SPLIT_LINE
  cpl
  add $28 - 4 * ((size) - 1) + $40 * (group)
  jr join
  endm

  org $5921
pause_box_top_1:
  pause_box_top_split 1
pause_box_top_2:
  pause_box_top_split 2
pause_box_top_3:
  pause_box_top_split 3
pause_box_top_4:
  pause_box_top_split 4
pause_box_top_5:
  pause_box_top_split 5
pause_box_middle_1:
  middle_split 1, 0
pause_box_middle_2:
  middle_split 2, 0
pause_box_middle_3:
  middle_split 3, 0
pause_box_middle_4:
  middle_split 4, 0
pause_box_middle_5:
  middle_split 5, 0
box_bottom_1:
  bottom_split 1
box_bottom_2:
  bottom_split 2
box_bottom_3:
  bottom_split 3
box_bottom_4:
  bottom_split 4
box_bottom_5:
  bottom_split 5

overlay_box_top_1:
  ld a, TOP_SPLIT_LINE
  ldh (rLYC), a
  await_hblank_mode
  ld a, $48
.line_of_size:
  cpl
  add $40
  ldh (rSCY), a
  advance_split 5
  ld hl, rLCDC
  set 3, (hl)
  res 1, (hl)
  ret
  org $5AF0
overlay_box_top_2:
  top_split_joining 2, overlay_box_top_1.line_of_size
  org $5AFF
overlay_box_top_3:
  top_split_joining 3, overlay_box_top_1.line_of_size
  org $5B0E
overlay_box_top_4:
  top_split_joining 4, overlay_box_top_1.line_of_size
  org $5B1D
overlay_box_top_5:
  top_split_joining 5, overlay_box_top_1.line_of_size

  org $5B2C
overlay_box_middle_1:
  ld a, MIDDLE_SPLIT_LINE
  ldh (rLYC), a
  await_hblank_mode
  ld a, TOP_SPLIT_LINE
  cpl
  add $28 + $40
.scroll:
  ldh (rSCY), a
  advance_split 5
  ret
  org $5B48
overlay_box_middle_2:
  middle_split_joining 2, 1, overlay_box_middle_1.scroll
  org $5B59
overlay_box_middle_3:
  middle_split_joining 3, 1, overlay_box_middle_1.scroll
  org $5B6A
overlay_box_middle_4:
  middle_split_joining 4, 1, overlay_box_middle_1.scroll
  org $5B7B
overlay_box_middle_5:
  middle_split_joining 5, 1, overlay_box_middle_1.scroll

  org $5B8C
third_box_top_1:
  ld a, TOP_SPLIT_LINE
  ldh (rLYC), a
  await_hblank_mode
  ld a, $48
.line_of_size:
  cpl
  add $80
  ldh (rSCY), a
  advance_split 5
  ld hl, rLCDC
  set 3, (hl)
  res 1, (hl)
  ret
  org $5BAD
third_box_top_2:
  top_split_joining 2, third_box_top_1.line_of_size
  org $5BBC
third_box_top_3:
  top_split_joining 3, third_box_top_1.line_of_size
  org $5BCB
third_box_top_4:
  top_split_joining 4, third_box_top_1.line_of_size
  org $5BDA
third_box_top_5:
  top_split_joining 5, third_box_top_1.line_of_size

  org $5BE9
third_box_middle_1:
  ld a, MIDDLE_SPLIT_LINE
  ldh (rLYC), a
  await_hblank_mode
  ld a, TOP_SPLIT_LINE
  cpl
  add $28 + $80
.scroll:
  ldh (rSCY), a
  advance_split 5
  ret
  org $5C05
third_box_middle_2:
  middle_split_joining 2, 2, third_box_middle_1.scroll
  org $5C16
third_box_middle_3:
  middle_split_joining 3, 2, third_box_middle_1.scroll
  org $5C27
third_box_middle_4:
  middle_split_joining 4, 2, third_box_middle_1.scroll
  org $5C38
third_box_middle_5:
  middle_split_joining 5, 2, third_box_middle_1.scroll
