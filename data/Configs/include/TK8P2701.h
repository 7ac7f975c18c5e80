/* TK8P2701 (TK8 8-bit microcontroller, 1K words ROM, 64 bytes RAM, ports P0 and P1, T0 and TC0): its registers, each at its own address, and their bits. */
#ifndef TK8P2701_H
#define TK8P2701_H

#include "TK8Core.h"

/* System registers. INTRQ/INTEN: interrupt requests and enables of the
   timers and the ADC; STKP bit 7 is the global interrupt enable. */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (4..3), CLKMD (2), STPHX (1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */
#define FP00IRQ TK8_BIT(0xC8, 0) /* INT0, P0.0 */
#define FP01IRQ TK8_BIT(0xC8, 1) /* INT1, P0.1 */
#define FP02IRQ TK8_BIT(0xC8, 2) /* INT2, P0.2 */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FTC0IRQ TK8_BIT(0xC8, 6)
#define FP00IEN TK8_BIT(0xC9, 0)
#define FP01IEN TK8_BIT(0xC9, 1)
#define FP02IEN TK8_BIT(0xC9, 2)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FTC0IEN TK8_BIT(0xC9, 6)
#define FCPUM1  TK8_BIT(0xCA, 4)
#define FCPUM0  TK8_BIT(0xCA, 3)
#define FCLKMD  TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX  TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */
#define FGIE    TK8_BIT(0xDF, 7) /* global interrupt enable */

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

/* I/O ports; bit n of a port register is pin Pn.n. */
#define P0M   TK8_SFR(0x80) /* P0 directions: 1 output, 0 input */
#define P1M   TK8_SFR(0x81) /* P1 directions: 1 output, 0 input */
#define P0UR  TK8_SFR(0x90) /* P0 pull-ups: 1 on */
#define P1UR  TK8_SFR(0x91) /* P1 pull-ups: 1 on */
#define P0DR  TK8_SFR(0x98) /* P0 output levels */
#define P1DR  TK8_SFR(0x99) /* P1 output levels */
#define PEDGE TK8_SFR(0x8F) /* external interrupt edges: P0.0 (1..0), P0.1 (3..2), P0.2 (5..4); 01 falling, 10 rising, 11 both */

/* Timers. The rate fields sit in bits 6..4 (divider 256 >> rate for T0 and
   the timer/counters, 128 >> rate for T1). Write T1CH before T1CL. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (6..4, Fcpu/256 .. Fcpu/2), T0RTC (0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define TC0M  TK8_SFR(0xD5) /* TC0 mode: RATE2..0 (6..4), external clock (3), Fhosc (2), OUT (1), PWM (0) */
#define TC0C  TK8_SFR(0xD6) /* TC0 count */
#define TC0R  TK8_SFR(0xD7) /* TC0 reload */
#define TC0D  TK8_SFR(0xD8) /* TC0 PWM duty: the output goes low at this count */
#define TMCTL TK8_SFR(0xDD) /* timer enables (3..0), green-mode run (5..4), PWM pin outputs (7..6) */
#define FT0RTC  TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FTC0CKS TK8_BIT(0xD5, 3) /* count the TC0 pin */
#define FALOAD0 TK8_BIT(0xD5, 2) /* auto-reload (Fcpu and pin clocks) */
#define FTC0OUT TK8_BIT(0xD5, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0   TK8_BIT(0xD5, 0) /* PWM mode */
#define FT0ENB  TK8_BIT(0xDD, 0)
#define FTC0ENB TK8_BIT(0xDD, 2)
#define FTC0GN  TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FPWM0OE TK8_BIT(0xDD, 6) /* PWM0 drives its pin */

#endif
